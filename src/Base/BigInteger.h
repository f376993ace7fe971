#pragma once

#include <fmt/format.h>
#include <gmp.h>

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

// A whole number of any size: gold, damage, prices. Division and remainder go toward zero and throw
// DivideByZeroError; bit operations and shifts see a negative number in two's complement.
class BigInteger {
public:
    BigInteger() noexcept { mpz_init(value); }
    template <std::signed_integral Integer>
    BigInteger(Integer number) : BigInteger() {
        if (number != 0)
            mpz_set_si(value, number);
    }
    template <std::unsigned_integral Integer>
        requires(!std::same_as<Integer, bool>)
    BigInteger(Integer number) : BigInteger() {
        mpz_set_ui(value, number);
    }
    // Drops the fraction. Infinity and NaN throw OverflowError.
    template <std::floating_point Real>
    explicit BigInteger(Real number) : BigInteger(FromDouble(number)) {}

    BigInteger(const BigInteger& other) : BigInteger() { *this = other; }
    BigInteger(BigInteger&& other) noexcept : BigInteger() { *this = std::move(other); }
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept {
        std::swap(*value, *other.value);
        return *this;
    }
    ~BigInteger() { mpz_clear(value); }
    // These keep the memory that the digits had.
    template <std::signed_integral Integer>
    BigInteger& operator=(Integer number) {
        mpz_set_si(value, number);
        return *this;
    }
    template <std::unsigned_integral Integer>
        requires(!std::same_as<Integer, bool>)
    BigInteger& operator=(Integer number) {
        mpz_set_ui(value, number);
        return *this;
    }

    static BigInteger FromDouble(double number);
    // Decimal digits after an optional sign, with white space allowed around them. Parse throws FormatError.
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger Parse(std::string_view text);
    std::string ToString() const;

    // These throw OverflowError when the number does not fit.
    int32_t ToInt32() const;
    int64_t ToInt64() const;
    bool FitsInt32() const;
    bool FitsInt64() const;
    // Bits beyond a double's precision are dropped; a number beyond the type's range is infinite.
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    int Sign() const { return mpz_sgn(value); }
    bool IsZero() const { return Sign() == 0; }
    // How many bits the magnitude has; 0 for zero.
    size_t BitLength() const {
        const auto limbs = static_cast<mp_size_t>(mpz_size(value));
        return limbs == 0 ? 0 : limbs * GMP_NUMB_BITS - std::countl_zero(mpz_getlimbn(value, limbs - 1));
    }
    size_t Hash() const;

    static BigInteger Abs(BigInteger number);
    // A negative exponent throws RangeError.
    static BigInteger Pow(const BigInteger& base, int exponent);
    // Rounded down. A negative number throws RangeError.
    static BigInteger Sqrt(const BigInteger& number);
    // Minus infinity for zero, NaN for a negative number.
    static double Log(const BigInteger& number);
    static double Log10(const BigInteger& number);
    static BigInteger Min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }
    static BigInteger Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }

    // The operators' results, written into this number so that its memory serves again. Either operand may be this
    // number itself.
    BigInteger& SetSum(const BigInteger& a, const BigInteger& b) { return Set(mpz_add, a, b); }
    BigInteger& SetDifference(const BigInteger& a, const BigInteger& b) { return Set(mpz_sub, a, b); }
    BigInteger& SetProduct(const BigInteger& a, const BigInteger& b) { return Set(mpz_mul, a, b); }
    BigInteger& SetQuotient(const BigInteger& a, const BigInteger& b) { return Set(mpz_tdiv_q, a, Divisor(b)); }
    BigInteger& SetRemainder(const BigInteger& a, const BigInteger& b) { return Set(mpz_tdiv_r, a, Divisor(b)); }
    BigInteger& SetPower(const BigInteger& base, int exponent);

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);
    BigInteger& operator&=(const BigInteger& other);
    BigInteger& operator|=(const BigInteger& other);
    BigInteger& operator^=(const BigInteger& other);
    // A negative count shifts the other way.
    BigInteger& operator<<=(int count) { return ShiftLeft(count); }
    BigInteger& operator>>=(int count) { return ShiftLeft(-int64_t{count}); }
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }
    BigInteger operator-() const;
    BigInteger operator~() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Apply(mpz_add, a, b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Apply(mpz_sub, a, b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Apply(mpz_mul, a, b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) { return Apply(mpz_tdiv_q, a, Divisor(b)); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return Apply(mpz_tdiv_r, a, Divisor(b)); }
    friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return Apply(mpz_and, a, b); }
    friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return Apply(mpz_ior, a, b); }
    friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Apply(mpz_xor, a, b); }
    // clang-format off
    friend BigInteger operator<<(BigInteger a, int count) { a <<= count; return a; }
    friend BigInteger operator>>(BigInteger a, int count) { a >>= count; return a; }
    // clang-format on

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return mpz_cmp(a.value, b.value) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.value, b.value) <=> 0;
    }

private:
    static BigInteger Apply(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInteger& a,
                            const BigInteger& b) {
        BigInteger result;
        result.Set(operation, a, b);
        return result;
    }
    BigInteger& Set(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInteger& a, const BigInteger& b) {
        operation(value, a.value, b.value);
        return *this;
    }
    static const BigInteger& Divisor(const BigInteger& number);
    BigInteger& ShiftLeft(int64_t count);

    mpz_t value;
};

std::ostream& operator<<(std::ostream& stream, const BigInteger& number);

}  // namespace Base

template <>
struct fmt::formatter<Base::BigInteger> : formatter<std::string_view> {
    auto format(const Base::BigInteger& number, format_context& context) const {
        return formatter<std::string_view>::format(number.ToString(), context);
    }
};

template <>
struct std::hash<Base::BigInteger> {
    size_t operator()(const Base::BigInteger& number) const { return number.Hash(); }
};
