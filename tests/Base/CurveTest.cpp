/*
 * Checks curves and gradients from their text form: the values between, at and beyond the keys,
 * and that the text written back parses to an equal object.
 */
#include "Base/Curve.h"

#include "Base/Errors.h"
#include "Base/Gradient.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(Curve, EvaluatesEachTextFormAndWritesItBack) {
    // Plain keys are flat at both ends: at 0.25, 3t² - 2t³ gives 0.15625. A third number is a
    // slope: 0:0:2 adds 0.125 * 2 to 0.5, making 0.75. Of two keys at one time, the later counts
    // from that time on. In the last case the weights 0.25 and 1 put the middle of the segment at
    // (3 * 0.25 + 1) / 8 = 0.21875.
    const std::tuple<const char*, float, float> cases[] = {
        {"", 1, 0},
        {"2", -5, 2},
        {"1:3 2:5", 0, 3},
        {"1:3 2:5", 9, 5},
        {"0:0 1:1", 0.25f, 0.15625f},
        {"linear 0:0 1:1 3:0", 2.5f, 0.25f},
        {"step 0:0 1:1 2:5", 1.9f, 1},
        {"0:0:2 1:1:0", 0.5f, 0.75f},
        {"linear 0:0 1:1 1:5 2:5", 1, 5},
        {"0:0:0:0:0:0.25 1:1:0:0:1:0", 0.21875f, 0.5f},
    };
    for (const auto& [text, time, value] : cases) {
        const Curve curve = Curve::Parse(text);
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-5) << text;
        EXPECT_EQ(Curve::Parse(curve.ToString()), curve) << text;
    }
    for (const char* text : {"1:0 0:1", "0 1", "0:0:0:0:0", "wavy 0:0"})
        EXPECT_THROW(Curve::Parse(text), FormatError) << text;
}

TEST(Curve, ASmoothOneNeverPassesItsKeys) {
    const Curve curve = Curve::Parse("0:0 0.05:1 0.9:1.1 1:1");
    for (float time = 0; time < 1; time += 0.01f)
        ASSERT_LE(curve.Evaluate(time), 1.1f) << time;
}

TEST(Gradient, BlendsBetweenKeysAndHoldsOutsideThem) {
    const Gradient spread = Gradient::Parse("black white clear");
    EXPECT_EQ(spread.Evaluate(0.25f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(spread.Evaluate(2), kClear);
    EXPECT_EQ(Gradient::Parse(spread.ToString()), spread);
    // Unlike a curve's, a gradient's keys may come out of order.
    EXPECT_EQ(Gradient::Parse("1:white 0.5:black").Evaluate(0.2f), kBlack);
}

}  // namespace

}  // namespace Base
