/*
 * Checks the numeric helpers, the random generator and gradient noise. The maths cases fix results
 * at the edges, while the random and noise cases draw many samples and test the bounds and spread
 * of what they gathered. SmoothDamp is stateful through its velocity argument, so its test passes
 * the same variable back on each frame.
 */
#include "Base/Maths.h"

#include "Base/Noise.h"
#include "Base/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace Base {
namespace {

TEST(Maths, ConvertsEveryNumberToAWholeOne) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(FloorToInt(-0.1), -1);
    EXPECT_EQ(TruncateToInt(-1.9), -1);
    // Out-of-range input is clamped to the nearest limit and NaN gives 0, whereas WrappingAdd
    // below wraps round.
    EXPECT_EQ(TruncateToInt(-1e30), INT32_MIN);
    EXPECT_EQ(TruncateToLong(0x1p63), INT64_MAX);
    EXPECT_EQ(CeilToInt(NAN), 0);
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
}

TEST(Maths, AnglesGoTheShortWay) {
    // The raw difference is 340, which wraps to -20. LerpAngle likewise adds 0.75 of the 20 degree
    // short way to 350 and leaves 365 unwrapped.
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.75f), 365);
    EXPECT_FLOAT_EQ(Repeat(-1, 4), 3);
    EXPECT_FLOAT_EQ(PingPong(5, 4), 3);
}

TEST(Maths, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float next = SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.0f);
        ASSERT_GE(next, value);
        ASSERT_LE(next, 10);
        value = next;
    }
    EXPECT_NEAR(value, 10, 0.01);
    // At this speed one step of 0.1 s would pass the target, so the result must be exactly 10.
    velocity = 1000;
    EXPECT_EQ(SmoothDamp(9.0f, 10, velocity, 0.3f, 0.1f), 10);
}

TEST(Random, ASeedFixesTheDraws) {
    // The published first output of SplitMix64.
    EXPECT_EQ(RandomGenerator(0).NextBits(), 0xE220A8397B1DCDAF);
    Random::Seed(7);
    const float first = Random::Value();
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), first);
}

TEST(Random, StaysInItsRanges) {
    RandomGenerator random(1);
    std::set<int> rising;
    std::set<int> falling;
    for (int draw = 0; draw < 200; ++draw) {
        rising.insert(random.Range(-1, 2));
        // The first bound is included and the second excluded even when they descend, so 5 to 3
        // draws 5 and 4.
        falling.insert(random.Range(5, 3));
        EXPECT_NE(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1);
    }
    EXPECT_THAT(rising, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, testing::ElementsAre(4, 5));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Noise, IsSmoothAndVaried) {
    float lowest = 1;
    float highest = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = GradientNoise(x, x * 0.37f);
        ASSERT_NEAR(value, GradientNoise(x + 0.01f, x * 0.37f), 0.02f) << x;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
}

}  // namespace

}  // namespace Base
