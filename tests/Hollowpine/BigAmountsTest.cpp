/*
 * Checks how very large integers are shown, divided and limited, with exact expected results at
 * the points where rounding or a missing suffix would show.
 */
#include "Engine/Assets/Assets.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"
#include "Hollowpine/Extensions/NumberExtensions.h"
#include "Hollowpine/Maths/BigIntegerDisplay.h"
#include "Support/Engine/EngineTest.h"

namespace Hollowpine {
namespace {

using Base::BigInteger;
using BigAmounts = Testing::EngineTest;

// Accuracy counts digits, not decimals: 12345 at 4 is 12.34K, where rounding would give 12.35K.
TEST_F(BigAmounts, AreCutShortAndNeverRounded) {
    auto& display = Engine::Assets::Load<BigIntegerDisplay>("BigIntegerDisplay");
    const std::tuple<int64_t, int, const char*> cases[] = {
        {0, 4, "0"},
        {999, 4, "999"},
        {1000, 4, "1.000K"},
        {12345, 4, "12.34K"},
        {100000, 4, "100.0K"},
        {1999999, 4, "1.999M"},
        {1234, 3, "1.23K"},
        {123456, 3, "123K"},
        {-123, 4, "-123"},
        {-123456, 4, "-123.4K"},
        {1'000'000'000'000'000, 4, "1.000aa"},
    };
    for (const auto& [amount, accuracy, text] : cases)
        EXPECT_EQ(display.GetFullCleanDisplay(amount, accuracy), text);

    display.thousandsDisplay.resize(3);
    EXPECT_EQ(display.GetSuffix(BigInteger::Pow(10, 12) - 1), "B");
    EXPECT_EQ(display.GetSuffix(BigInteger::Pow(10, 12)), "??");
}

TEST_F(BigAmounts, RatiosRoundTheirOwnWay) {
    // 7 × 15 / 100 is 1.05, raised to 2; the same with -7 goes up to -1.
    EXPECT_EQ(RationalCeil(7, 15, 100), 2);
    EXPECT_EQ(RationalCeil(100, 15, 100), 15);
    EXPECT_EQ(RationalCeil(-7, 15, 100), -1);
    EXPECT_EQ(RationalCeil(7, 0, 0), 7);
    EXPECT_THROW(RationalCeil(7, 1, 0), Base::DivideByZeroError);
    // Equals 10 / 3 cut to 3.333 and then inverted, about 0.30003 instead of 0.3.
    EXPECT_FLOAT_EQ(FloatRational(3, 10, 1), 1 / 3.333f);
    // 10^400 is beyond a float or a double, so converting each side before dividing would fail.
    EXPECT_EQ(FloatRational(BigInteger::Pow(10, 400), BigInteger::Pow(10, 400) * 2), 0.5f);
    EXPECT_EQ(FloatRational(0, 0), 0);
}

TEST_F(BigAmounts, MinSetsAMinimumAndMaxAMaximum) {
    EXPECT_EQ(Min(BigInteger(5), 10), 10);
    EXPECT_EQ(Max(BigInteger(15), 10), 10);
    EXPECT_EQ(Min(0, 1), 1);
    EXPECT_EQ(Max(5.5f, 3), 3);
}

}  // namespace

}  // namespace Hollowpine
