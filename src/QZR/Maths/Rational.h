#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QZR::Core {

// A fraction of two 32-bit integers, for sums that must come out exact. Its normal form has the sign on the
// numerator, no common factor, and zero as 0/1. A positive denominator above 10000 is first cut down a decimal at a
// time, so precision gives way before the numbers grow; a negative one is taken as it is.
//
// Sums on the parts wrap, as 32-bit sums do; comparisons are made in 64 bits and never do. Rationals compare, but
// are no hash key (there is no std::hash for them).
class Rational {
public:
    static constexpr int32_t kMaxDenominator = 10000;

    // 0/0, which equality and ToString take as zero and ordering refuses.
    constexpr Rational() = default;
    // Throws DivideByZeroError for a zero denominator.
    Rational(int32_t numerator, int32_t denominator);

    // As the constructor. A denominator of 1 is stored as given.
    void Set(int32_t numerator, int32_t denominator);
    // The decimal cut alone.
    void Approximate();

    int32_t Numerator() const { return _numerator; }
    int32_t Denominator() const { return _denominator; }

    // The positive greatest common divisor of the magnitudes; 0 when either is 0.
    static int32_t Gcd(int32_t v1, int32_t v2);
    // A common multiple: the smaller number doubled until the larger divides it, or their product once it has
    // passed the larger. So it is the least one only sometimes: LCM(4, 6) is 24.
    static int32_t LCM(int32_t a, int32_t b);
    // The nearest fraction whose denominator does not pass the bound, by continued fractions. Throws ArgumentError
    // for an infinite or undefined value; a value too small to tell from zero gives 0/1.
    static Rational FromDouble(double value, int64_t maximumDenominator);

    // Rewrites both over one denominator, which leaves them out of normal form.
    void FixDenominator(Rational& other);

    explicit operator float() const { return static_cast<float>(_numerator) / static_cast<float>(_denominator); }

    // "5", or "1/2 (0.5)". It brings the value itself to normal form first.
    std::string ToString();

    // -1, 0 or 1; nothing counts as smaller than any value.
    int CompareTo(const std::optional<Rational>& other) const;

    friend bool operator==(const Rational& r1, const Rational& r2);
    friend bool operator<(const Rational& r1, const Rational& r2);
    friend bool operator>(const Rational& r1, const Rational& r2) { return r2 < r1; }

private:
    void Regularize();

    int32_t _numerator = 0;
    int32_t _denominator = 0;
};

}  // namespace QZR::Core
