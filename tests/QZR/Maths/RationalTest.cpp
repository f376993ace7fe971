/*
 * Checks exact fractions, random ranges, and the curve helpers that turn float keys into integers
 * or fractions. A Rational is brought to a normal form when built, but FixDenominator and ToString
 * change the stored numbers afterwards, so the order of the checks matters where they are called.
 * A default Rational has no usable denominator: equality and printing treat it as zero, while
 * ordering throws. The matcher below reads the stored parts, because equality cannot tell 1/2 from
 * 3/6.
 */
#include "QZR/Maths/Rational.h"

#include "Base/Errors.h"
#include "Base/Random.h"
#include "QZR/Extensions/AnimationCurveExtensions.h"
#include "QZR/Maths/MinMaxRange.h"
#include "Support/Base/ExpectedLog.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace QZR::Core {
namespace {

using Base::Curve;

MATCHER_P2(IsFraction, numerator, denominator, "") {
    *result_listener << arg.Numerator() << "/" << arg.Denominator();
    return arg.Numerator() == numerator && arg.Denominator() == denominator;
}

TEST(Rational, KeepsANormalForm) {
    struct Case {
        int32_t numerator, denominator, wantNumerator, wantDenominator;
    };
    // The sign moves to the numerator and common factors go. A denominator that is too large first
    // has both parts divided by ten and cut, so 12345/100000 becomes 1234/10000 and then 617/5000,
    // while 1/30000 becomes 0/3000 and then 0/1. The limit lies between 20001, which is kept, and
    // 30000.
    for (const Case& c : {
             Case{6, -4, -3, 2},
             {0, 7, 0, 1},
             {5, 1, 5, 1},
             {10, 1, 10, 1},  // a denominator of 1 is not looked at
             {12345, 100000, 617, 5000},
             {1, 30000, 0, 1},  // the numerator runs out first
             {1, -20001, -1, 20001},
             {-7, -21, 1, 3},
             {INT32_MIN, -1, INT32_MIN, 1},  // wraps, as 32-bit sums do
         }) {
        EXPECT_THAT(Rational(c.numerator, c.denominator), IsFraction(c.wantNumerator, c.wantDenominator))
            << c.numerator << "/" << c.denominator;
    }
    EXPECT_THROW(Rational(1, 0), Base::DivideByZeroError);
    Rational value(1, 2);
    EXPECT_THROW(value.Set(3, 0), Base::DivideByZeroError);
    // A refused Set leaves the old value whole.
    EXPECT_THAT(value, IsFraction(1, 2));
}

TEST(Rational, FindsCommonMultiplesByDoubling) {
    EXPECT_EQ(Rational::LCM(2, 8), 8);
    EXPECT_EQ(Rational::LCM(3, 6), 6);
    EXPECT_EQ(Rational::LCM(3, 4), 12);
    // The smaller number is doubled until it reaches or passes the larger. An exact hit gives the
    // larger, as 3, 6 does for 6; otherwise the product is taken: 4, 8 passes 6, so 4 × 6 = 24.
    EXPECT_EQ(Rational::LCM(4, 6), 24);
    EXPECT_EQ(Rational::LCM(5, 15), 75);
    EXPECT_EQ(Rational::LCM(7, 7), 7);
    EXPECT_EQ(Rational::Gcd(-12, 18), 6);
    EXPECT_EQ(Rational::Gcd(0, 18), 0);

    Rational half(1, 2);
    Rational third(1, 3);
    // Both operands are rewritten, not just the one it is called on: they share 6 afterwards.
    half.FixDenominator(third);
    EXPECT_THAT(half, IsFraction(3, 6));
    EXPECT_THAT(third, IsFraction(2, 6));
    Rational sixTwelfths(1, 2);
    Rational twelfth(1, 6);
    // Doubling 2 gives 4 and 8, which passes 6, so the shared denominator is 2 × 6 = 12.
    sixTwelfths.FixDenominator(twelfth);
    EXPECT_THAT(sixTwelfths, IsFraction(6, 12));
    // Printing reduces the stored fraction, so 6/12 had to be checked before this call and 1/2
    // after it.
    EXPECT_EQ(sixTwelfths.ToString(), "1/2 (0.5)");
    EXPECT_THAT(sixTwelfths, IsFraction(1, 2));
    Rational unset;
    EXPECT_THROW(half.FixDenominator(unset), Base::DivideByZeroError);
}

TEST(Rational, ComparesWithoutWrapping) {
    EXPECT_TRUE(Rational(1, 3) == Rational(2, 6));
    EXPECT_TRUE(Rational(1, 3) < Rational(1, 2));
    EXPECT_FALSE(Rational(1, 3) < Rational(1, 4));
    EXPECT_TRUE(Rational(1, 3) > Rational(1, 4));
    // A present value sorts after an absent one.
    EXPECT_EQ(Rational(1, 3).CompareTo(std::nullopt), 1);
    EXPECT_EQ(Rational(1, 3).CompareTo(Rational(1, 2)), -1);
    EXPECT_EQ(Rational(2, 4).CompareTo(Rational(1, 2)), 0);

    // Over the denominator 9999 × 10000 these numerators leave 32 bits.
    const Rational large(2'000'000'000, 9999);
    const Rational larger(2'000'000'001, 9999);
    const Rational other(2'000'000'000, 10000);
    EXPECT_TRUE(other < large);
    // These two differ by 1/9999, about 0.0001, while neighboring floats near 200020 are about
    // 0.0156 apart. Comparing them as floats would make them equal.
    EXPECT_TRUE(large < larger);
    EXPECT_FALSE(large < other);
    EXPECT_TRUE(Rational(-2'000'000'000, 9999) < Rational(2'000'000'000, 10000));

    // The unset value is zero to equality and text, and refused by ordering.
    Rational unset;
    EXPECT_TRUE(unset == Rational(0, 5));
    EXPECT_EQ(Rational().ToString(), "0");
    EXPECT_THROW((void)(unset < Rational(1, 2)), Base::DivideByZeroError);
    EXPECT_THROW((void)Rational(1, 2).CompareTo(unset), Base::DivideByZeroError);
}

TEST(Rational, PrintsAndConverts) {
    EXPECT_EQ(Rational(1, 2).ToString(), "1/2 (0.5)");
    EXPECT_EQ(Rational(5, 1).ToString(), "5");
    // The decimal in brackets is a float, hence the 4 at its end. Whole numbers are printed
    // without it.
    EXPECT_EQ(Rational(-1, 3).ToString(), "-1/3 (-0.33333334)");
    EXPECT_EQ(static_cast<float>(Rational(3, 4)), 0.75f);
}

TEST(Rational, ApproximatesDoubles) {
    struct Case {
        double value;
        int64_t bound;
        int32_t numerator, denominator;
    };
    // The bound is the largest denominator allowed, so 0.5 at 2 is still 1/2. Terms of the
    // continued fraction are added until the next would pass it: π runs 3, 22/7, 333/106, 355/113.
    // At 100 the third term is lowered from 15 to 14, which gives (3 + 14 × 22) / (1 + 14 × 7) =
    // 311/99. With a bound of 1 or 0 the whole part remains, cut toward zero.
    for (const Case& c : {
             Case{0.75, 4096, 3, 4},
             {-0.5, 100, -1, 2},
             {3.14159265, 1000, 355, 113},
             {3.14159265, 100, 311, 99},
             {0.1, 4096, 1, 10},
             {2.7, 1, 2, 1},
             {-2.7, 0, -2, 1},
             {0, 4096, 0, 1},
             {5, 4096, 5, 1},
             {1.0 / 3, 4096, 1, 3},
             {1e-300, 4096, 0, 1},  // too small to tell from zero
             {0.0001, 100000, 1, 10000},
             {1e-5, 100, 0, 1},
             {0.333, 1000, 333, 1000},  // 0 + 1/(3 + 1/333): the last term brings the denominator to the bound
             {0.5, 2, 1, 2},
         }) {
        EXPECT_THAT(Rational::FromDouble(c.value, c.bound), IsFraction(c.numerator, c.denominator))
            << c.value << " below " << c.bound;
    }
    for (const double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(Rational::FromDouble(bad, 4096), Base::ArgumentError) << bad;
}

TEST(MinMaxRange, DrawsAFreshValueEachTime) {
    // A fixed seed makes the draws repeat from run to run.
    Base::Random::Seed(3);
    EXPECT_EQ(MinMaxRange(2, 2).Value(), 2);
    const MinMaxRange unit(0, 1);
    std::set<float> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const float value = unit.Value();
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 1);
        seen.insert(value);
    }
    // Floats can repeat by chance, so a few duplicates among the 200 draws are allowed; a value
    // drawn once and kept would leave a single entry.
    EXPECT_GT(seen.size(), 190);
    EXPECT_EQ(unit.ToString(), "MinMaxRange(0, 1)");
    // Reversed ends are kept as given, not sorted, and Roll passes them in that order: 5 - 3 = 2.
    const auto copy = MinMaxRange(5, 3).Clone();
    EXPECT_EQ(copy->rangeStart, 5);
    EXPECT_EQ(copy->rangeEnd, 3);
    EXPECT_EQ(copy->Roll([](float a, float b) { return a - b; }), 2);
}

TEST(AnimationCurveExtensions, EvaluatesBeyondAndBackwards) {
    using namespace AnimationCurveExtensions;
    const Curve curve({{.time = 0, .value = 0, .outTangent = 1}, {.time = 1, .value = 1, .inTangent = 2}});
    // Beyond its ends the curve goes on along the outer tangents: 0 - 1 × 1 = -1 before the start,
    // and 1 + 2 × 1 = 3 after the end. A single key stays flat.
    EXPECT_EQ(EvaluateOutsideBounds(curve, -1), -1);
    EXPECT_EQ(EvaluateOutsideBounds(curve, 2), 3);
    EXPECT_EQ(EvaluateOutsideBounds(Curve(), 2), 0);
    EXPECT_EQ(EvaluateOutsideBounds(Curve({{.time = 1, .value = 4}}), 7), 4);
    EXPECT_EQ(GetDuration(curve), 1);
    EXPECT_EQ(GetLastKey(curve).inTangent, 2);
    EXPECT_THROW(GetLastKey(Curve()), Base::RangeError);
    EXPECT_THROW(GetDuration(Curve()), Base::RangeError);

    const Curve rising = Curve::Linear(0, 0, 4, 8);
    // The curve is value = 2 × time, so 3 is reached at 1.5. The last argument limits the search:
    // with 0 the start time comes back. A value above the curve's 8 gives its last time, 4.
    EXPECT_NEAR(EvaluateInverse(rising, 3, 20), 1.5, 1e-4);
    EXPECT_EQ(EvaluateInverse(rising, 3, 0), 0);
    EXPECT_EQ(EvaluateInverse(rising, 9, 5), 4);
    // The error has to be announced before the call that logs it. The value asked for then comes
    // back unchanged.
    Testing::ExpectError("Null curve given");
    EXPECT_EQ(EvaluateInverse(Curve(), 3, 10), 3);
}

TEST(AnimationCurveExtensions, ConvertsKeysToExactNumbers) {
    using namespace AnimationCurveExtensions;
    const Curve curve({{.time = 2.5f, .value = 0.75f, .inTangent = 0.5f, .outTangent = 0.0625f},
                       {.time = 3.5f, .value = -1.5f, .inTangent = 1, .outTangent = 0}});
    const IntegerAnimationCurve whole = ToIntegerAnimationCurve(curve);
    ASSERT_EQ(whole.keys.size(), 2);
    // Times and values are rounded to the nearest whole number, halves to the even one: 2.5 gives
    // 2 and 3.5 gives 4. Tangents are kept in thousandths, so 0.0625 is 62.5 and becomes 62.
    EXPECT_EQ(whole.keys[0], (IntegerAnimationCurve::Keyframe{2, 1, 500, 62}));
    EXPECT_EQ(whole.keys[1], (IntegerAnimationCurve::Keyframe{4, -2, 1000, 0}));

    const RationalAnimationCurve exact = ToRationalAnimationCurve(curve);
    EXPECT_THAT(exact.keys[0].time, IsFraction(5, 2));
    EXPECT_THAT(exact.keys[0].value, IsFraction(3, 4));
    EXPECT_THAT(exact.keys[1].value, IsFraction(-3, 2));

    EXPECT_THROW(ToIntegerAnimationCurve(Curve({{.time = 1, .value = 1}})), Base::ArgumentError);
    EXPECT_THROW(RationalAnimationCurve({}), Base::ArgumentError);
}

}  // namespace
}  // namespace QZR::Core
