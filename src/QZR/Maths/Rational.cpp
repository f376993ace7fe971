/*
 * Builds, reduces and compares fractions of 32-bit integers. The constructor and Set share one
 * path: a zero numerator becomes 0/1, a denominator of 1 is kept, and the rest goes to Regularize,
 * which makes the decimal cut before it divides out the common factor. Equality reduces copies
 * with Regularize, while ordering rebuilds its operands through the constructor, and CompareTo
 * rests on that ordering. FromDouble also ends in the constructor, so a result with a denominator
 * above 10000 is still cut.
 */
#include "QZR/Maths/Rational.h"

#include "Base/Errors.h"
#include "Base/Maths.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace QZR::Core {
namespace {

[[noreturn]] void ThrowZeroDenominator() {
    throw Base::DivideByZeroError("Denominator must not be 0.");
}

// Negating in unsigned arithmetic gives the magnitude even of the lowest value, whose positive
// does not fit the signed type.
uint64_t Magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// The rule that LCM and FixDenominator share, over any width. Doubling wraps rather than overflows, so a negative
// number, which never passes the larger one, still ends: it reaches 0, which every number divides.
template <class Int>
Int CommonMultiple(Int a, Int b) {
    using Unsigned = std::make_unsigned_t<Int>;
    Int small = std::min(a, b);
    const Int large = std::max(a, b);
    // The remainder below would divide by zero here. A smaller number of 0 is accepted and gives
    // 0.
    if (large == 0)
        throw Base::DivideByZeroError("Attempted to divide by zero.");
    if (small % large == 0)
        return small;
    // For 3 and 12 the smaller number goes 3, 6, 12 and 12 is returned.
    while (true) {
        small = static_cast<Int>(static_cast<Unsigned>(small) * 2);
        if (small > large)
            return static_cast<Int>(static_cast<Unsigned>(a) * static_cast<Unsigned>(b));
        if (small % large == 0)
            return small;
    }
}

}  // namespace

Rational::Rational(int32_t numerator, int32_t denominator) : _numerator(0), _denominator(1) {
    Set(numerator, denominator);
}

void Rational::Set(int32_t numerator, int32_t denominator) {
    if (denominator == 0)
        ThrowZeroDenominator();
    if (numerator == 0) {
        _numerator = 0;
        _denominator = 1;
        return;
    }
    _numerator = numerator;
    _denominator = denominator;
    if (denominator != 1)
        Regularize();
}

void Rational::Approximate() {
    // Both divisions truncate, so 12345/100000 becomes 1234/10000. A small numerator can reach 0,
    // as in 5/100000; that ends the loop, and Regularize then stores 0/1.
    while (_denominator > kMaxDenominator && _numerator != 0) {
        _numerator /= 10;
        _denominator /= 10;
    }
}

void Rational::Regularize() {
    Approximate();
    if (_numerator == 0 || _denominator == 0) {
        _numerator = 0;
        _denominator = 1;
        return;
    }
    // When both parts are -2147483648, Gcd hands back 2^31 as a negative int32_t; the unsigned
    // cast restores its positive value.
    int64_t divisor = static_cast<uint32_t>(Gcd(_numerator, _denominator));
    // A negative divisor moves the sign to the numerator: 2/-4 is divided by -2 and becomes -1/2.
    if (_denominator < 0)
        divisor = -divisor;
    // In 64 bits, so that -2147483648 / -1 wraps as the 32-bit sum would instead of trapping.
    _numerator = static_cast<int32_t>(_numerator / divisor);
    _denominator = static_cast<int32_t>(_denominator / divisor);
}

int32_t Rational::Gcd(int32_t v1, int32_t v2) {
    if (v1 == 0 || v2 == 0)
        return 0;
    uint64_t a = Magnitude(v1);
    uint64_t b = Magnitude(v2);
    // Euclid's steps: 12 and 18 go to (18, 12), (12, 6), (6, 0) and give 6.
    while (b != 0)
        a = std::exchange(b, a % b);
    return static_cast<int32_t>(a);
}

int32_t Rational::LCM(int32_t a, int32_t b) {
    return CommonMultiple(a, b);
}

Rational Rational::FromDouble(double value, int64_t maximumDenominator) {
    if (!std::isfinite(value))
        throw Base::ArgumentError("Cannot make a fraction of {}.", value);
    // A bound of 1 or less leaves whole numbers, so 2.9 gives 2/1. Returning here also keeps the
    // division by k1 below from meeting 0: at step 0, k1 is 0 and k0 is 1, which stays under any
    // bound of 2 or more.
    if (maximumDenominator <= 1)
        return {static_cast<int32_t>(Base::TruncateToLong(value)), 1};

    // |value| as the exact binary fraction whole / scale. Bits below 2^-62 are dropped, so that the scale stays
    // within 64 bits; a value that has none above them is 0/1.
    constexpr int64_t kMaxScale = int64_t{1} << 62;
    double x = std::fabs(value);
    int64_t scale = 1;
    // 0.75 doubles to 1.5 and then 3, which gives whole 3 and scale 4.
    while (x != std::floor(x) && scale < kMaxScale) {
        x *= 2;
        scale *= 2;
    }
    int64_t whole = Base::TruncateToLong(x);
    int64_t rest = scale;

    // The last two convergents, in wrapping 64-bit sums.
    uint64_t h0 = 0, h1 = 1, k0 = 1, k1 = 0;
    const auto bound = static_cast<uint64_t>(maximumDenominator);
    for (int step = 0; step < 64; ++step) {
        const int64_t quotient = rest == 0 ? 0 : whole / rest;
        // At step 0 a zero quotient only means a value below 1. Later it means that rest has run
        // out and the fraction is exact.
        if (step > 0 && quotient == 0)
            break;
        const int64_t remainder = rest == 0 ? 0 : whole % rest;
        whole = std::exchange(rest, remainder);

        auto term = static_cast<uint64_t>(quotient);
        bool last = false;
        // The full term would reach or pass the bound, so the largest term that fits is tried. It
        // is dropped for the previous convergent when it is less than half the quotient: 3.14159
        // with a bound of 10 has reached 22/7, the next quotient is 15, only 1 fits, and 22/7
        // stays.
        if (k1 * term + k0 >= bound) {
            term = (bound - k0) / k1;
            if (term * 2 < static_cast<uint64_t>(quotient) && k1 < bound)
                break;
            last = true;
        }
        h0 = std::exchange(h1, term * h1 + h0);
        k0 = std::exchange(k1, term * k1 + k0);
        if (last)
            break;
    }
    const auto numerator = static_cast<int32_t>(static_cast<uint32_t>(h1));
    return {value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(numerator)) : numerator,
            static_cast<int32_t>(static_cast<uint32_t>(k1))};
}

void Rational::FixDenominator(Rational& other) {
    if (other._denominator == 0)
        ThrowZeroDenominator();
    if (_denominator == other._denominator)
        return;
    // 1/2 and 1/3 get the common denominator 6 and become 3/6 and 2/6.
    const int32_t common = LCM(_denominator, other._denominator);
    _numerator = Base::WrappingMultiply(_numerator, common / _denominator);
    other._numerator = Base::WrappingMultiply(other._numerator, common / other._denominator);
    _denominator = other._denominator = common;
}

std::string Rational::ToString() {
    Regularize();
    if (_denominator == 1)
        return fmt::format("{}", _numerator);
    return fmt::format("{}/{} ({})", _numerator, _denominator, static_cast<float>(*this));
}

int Rational::CompareTo(const std::optional<Rational>& other) const {
    if (!other || *other < *this)
        return 1;
    return *this < *other ? -1 : 0;
}

bool operator==(const Rational& r1, const Rational& r2) {
    // The operands are reduced as copies, so comparing never rewrites them and 2/4 equals 1/2.
    Rational a = r1;
    Rational b = r2;
    a.Regularize();
    b.Regularize();
    return a._numerator == b._numerator && a._denominator == b._denominator;
}

bool operator<(const Rational& r1, const Rational& r2) {
    // Set refuses a zero denominator here, which is why a default value cannot be ordered. For 1/2
    // < 2/3 the common denominator is 6, and 3 is compared with 4.
    const Rational a(r1._numerator, r1._denominator);
    const Rational b(r2._numerator, r2._denominator);
    // Over the common denominator in 64 bits, where the products of two numerators by their factors always fit.
    const int64_t common = CommonMultiple<int64_t>(a._denominator, b._denominator);
    return a._numerator * (common / a._denominator) < b._numerator * (common / b._denominator);
}

}  // namespace QZR::Core
