/*
 * Carries out the larger operations of a whole number of any size on the one GMP integer that each
 * object owns. Results go into a fresh object or into an existing one, whose memory then serves
 * again. GMP ends the process on a zero divisor, so divisors pass through Divisor first, and
 * powers and left shifts have their size checked by RequireSize; callers get exceptions instead.
 */
#include "Base/BigInteger.h"

#include "Base/Errors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <ostream>

namespace Base {
namespace {

// GMP aborts the process when memory runs out, so the operations that can explode in one step refuse first.
constexpr uint64_t kMaxBits = uint64_t{1} << 28;

void RequireSize(uint64_t bits) {
    if (bits > kMaxBits)
        throw OverflowError("The number is too large.");
}

}  // namespace

// The target must already be initialised, which is why the copy constructor runs the default one
// first.
BigInteger& BigInteger::operator=(const BigInteger& other) {
    mpz_set(value, other.value);
    return *this;
}

BigInteger BigInteger::FromDouble(double number) {
    // GMP has no conversion for infinity or NaN, so they must be stopped before mpz_set_d. It
    // truncates the rest: -2.9 gives -2.
    if (!std::isfinite(number))
        throw OverflowError("A big integer cannot hold {}.", number);
    BigInteger result;
    mpz_set_d(result.value, number);
    return result;
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // For blank text the search gives npos, which min turns into the whole length. On the next
    // line npos + 1 wraps to 0, so the text ends up empty and is refused below.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // Only one sign was taken off, so "+-5" and "- 5" fail here. The result of mpz_set_str goes
    // unread because this check leaves it nothing but digits.
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;

    BigInteger result;
    mpz_set_str(result.value, std::string(text).c_str(), 10);
    if (negative)
        mpz_neg(result.value, result.value);
    return result;
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (auto number = TryParse(text))
        return std::move(*number);
    throw FormatError("'{}' is not a whole number.", text);
}

std::string BigInteger::ToString() const {
    // mpz_sizeinbase counts digits without the sign and may be one too high. The 2 makes room for
    // a minus sign and the terminator, and the resize cuts off what was not used.
    std::string text(mpz_sizeinbase(value, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, value);
    text.resize(std::strlen(text.c_str()));
    return text;
}

bool BigInteger::FitsInt32() const {
    return mpz_fits_sint_p(value);
}

bool BigInteger::FitsInt64() const {
    // GMP's signed conversions work in long, so the 64-bit methods need a long of that width.
    static_assert(sizeof(long) == sizeof(int64_t));
    return mpz_fits_slong_p(value);
}

int32_t BigInteger::ToInt32() const {
    if (!FitsInt32())
        throw OverflowError("Value was either too large or too small for a 32-bit integer.");
    return static_cast<int32_t>(mpz_get_si(value));
}

int64_t BigInteger::ToInt64() const {
    if (!FitsInt64())
        throw OverflowError("Value was either too large or too small for a 64-bit integer.");
    return mpz_get_si(value);
}

double BigInteger::ToDouble() const {
    // The limit is 1024 bits. mpz_get_d truncates, so even 2^1024 - 1 becomes the largest finite
    // double, while 2^1024, with 1025 bits, becomes infinity.
    if (BitLength() > std::numeric_limits<double>::max_exponent)
        return Sign() * std::numeric_limits<double>::infinity();
    return mpz_get_d(value);
}

size_t BigInteger::Hash() const {
    constexpr unsigned long kLargePrime = 0xFFFFFFFFFFFFFFC5;
    // The floor remainder is never negative and keeps the sign's effect: 1 hashes to 1, -1 to
    // kLargePrime - 1.
    return mpz_fdiv_ui(value, kLargePrime);
}

BigInteger BigInteger::Abs(BigInteger number) {
    mpz_abs(number.value, number.value);
    return number;
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    BigInteger result;
    result.SetPower(base, exponent);
    return result;
}

BigInteger& BigInteger::SetPower(const BigInteger& base, int exponent) {
    if (exponent < 0)
        throw RangeError("The exponent must be greater than or equal to zero.");
    // Bases -1, 0 and 1 never grow, so they take any exponent from zero up. For others the product
    // is an upper bound: 3 has 2 bits, so 3^4 counts as 8 bits though 81 needs 7.
    if (base.BitLength() > 1)
        RequireSize(base.BitLength() * exponent);
    mpz_pow_ui(value, base.value, exponent);
    return *this;
}

BigInteger BigInteger::Sqrt(const BigInteger& number) {
    if (number.Sign() < 0)
        throw RangeError("A negative number has no square root.");
    BigInteger result;
    mpz_sqrt(result.value, number.value);
    return result;
}

double BigInteger::Log(const BigInteger& number) {
    // Zero and negative numbers within a double's range get their minus infinity or NaN from
    // std::log here.
    if (const double real = number.ToDouble(); std::isfinite(real))
        return std::log(real);
    long exponent = 0;
    // The number is mantissa * 2^exponent, so the logarithms add up: 2^2000 is 0.5 * 2^2001, which
    // gives 2001 ln 2 - ln 2.
    const double mantissa = mpz_get_d_2exp(&exponent, number.value);
    return std::log(mantissa) + static_cast<double>(exponent) * std::numbers::ln2;
}

double BigInteger::Log10(const BigInteger& number) {
    const double real = number.ToDouble();
    return std::isfinite(real) ? std::log10(real) : Log(number) / std::numbers::ln10;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    mpz_add(value, value, other.value);
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(value, value, other.value);
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(value, value, other.value);
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    // Divisor runs before GMP writes anything, so a zero divisor leaves this number as it was. -7
    // / 2 gives -3, and the remainder is -1.
    mpz_tdiv_q(value, value, Divisor(other).value);
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    mpz_tdiv_r(value, value, Divisor(other).value);
    return *this;
}

BigInteger& BigInteger::operator&=(const BigInteger& other) {
    mpz_and(value, value, other.value);
    return *this;
}

BigInteger& BigInteger::operator|=(const BigInteger& other) {
    mpz_ior(value, value, other.value);
    return *this;
}

BigInteger& BigInteger::operator^=(const BigInteger& other) {
    mpz_xor(value, value, other.value);
    return *this;
}

const BigInteger& BigInteger::Divisor(const BigInteger& number) {
    if (number.IsZero())
        throw DivideByZeroError("Attempted to divide by zero.");
    return number;
}

// The count is 64 bits wide so that operator>>= can negate even the smallest int.
BigInteger& BigInteger::ShiftLeft(int64_t count) {
    if (count < 0) {
        // Rounding down is what a two's complement shift does: -5 >> 1 is -3, where division
        // toward zero would give -2.
        mpz_fdiv_q_2exp(value, value, -count);
    } else if (!IsZero()) {
        // Zero skips this, since it stays zero at any distance; otherwise 0 << 300000000 would be
        // refused.
        RequireSize(BitLength() + count);
        mpz_mul_2exp(value, value, count);
    }
    return *this;
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    mpz_neg(result.value, value);
    return result;
}

BigInteger BigInteger::operator~() const {
    BigInteger result;
    // The complement is -number - 1, so ~5 is -6.
    mpz_com(result.value, value);
    return result;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& number) {
    return stream << number.ToString();
}

}  // namespace Base
