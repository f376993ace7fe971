/*
 * Checks the math helpers with small inputs whose results can be worked out by hand. Two tests
 * carry state between calls: the intersection test reuses one out point, and the elastic test
 * feeds the value and velocity of one step into the next. In those, the order of the lines is part
 * of the test.
 */
#include "QZR/Maths/EnhancedMath.h"

#include <gmock/gmock.h>

namespace QZR::EnhancedMath {
namespace {

using Base::Vec2;
using Base::Vec3;

TEST(QZREnhancedMath, CountsAndClamps) {
    EXPECT_EQ(IntPow(3, 4), 81);
    EXPECT_EQ(IntPow(5, 0), 1);
    EXPECT_EQ(IntPow(5, -2), 1);
    // With crossed bounds the lower one wins: 5 between 10 and 0 gives 10.
    EXPECT_EQ(IntClamp(5, 10, 0), 10);
    EXPECT_EQ(IntClamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(kmPerHour2UnitPerSec * unitPerSec2KmPerHour, 1);
}

TEST(QZREnhancedMath, MeasuresFrustums) {
    // The height is 2 × 1 × tan(90° / 2) = 2, and the aspect of 2 makes the width 4.
    const Vec2 size = GetFrustumAtDistance(90, 2, 1);
    EXPECT_FLOAT_EQ(size.x, 4);
    EXPECT_FLOAT_EQ(size.y, 2);
    EXPECT_FLOAT_EQ(GetDistanceFromFrustumHeight(90, 2), 1);
    const Corners corners = GetRectCorners({0, 0, 5}, Base::Quat(1, 0, 0, 0), {4, 2});
    EXPECT_EQ(corners[0], Vec3(-2, -1, 5));
    EXPECT_EQ(corners[1], Vec3(-2, 1, 5));
    EXPECT_EQ(corners[2], Vec3(2, 1, 5));
    EXPECT_EQ(corners[3], Vec3(2, -1, 5));
}

TEST(QZREnhancedMath, MeetsSegmentsIgnoringDepth) {
    Vec2 point{7, 7};
    EXPECT_TRUE(LineSegmentsIntersection({0, 0}, {2, 0}, {2, 0}, Vec3(2, 2, 9), point));  // meeting at an end
    EXPECT_EQ(point, Vec2(2, 0));
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {2, 0}, {0, 1}, Vec3(2, 1, 0), point));  // parallel
    // A miss resets the out point to zero; it doesn't keep the (2, 0) written by the call before.
    EXPECT_EQ(point, Vec2(0, 0));
    EXPECT_TRUE(LineSegmentsIntersection({0, 0}, {2, 2}, {0, 2}, Vec3(2, 0, -3)));
    EXPECT_FLOAT_EQ(PointDistanceToLine({0, 0, 0}, {1, 0, 0}, {5, 3, 4}), 5);
    EXPECT_FLOAT_EQ(DistanceToLine({{0, 1, 0}, {0, 0, 1}}, {0, 4, 9}), 3);
    EXPECT_EQ(GetNearestPointOnFiniteLine({1, 1, 1}, {1, 1, 1}, {5, 5, 5}), Vec3(1, 1, 1));
}

TEST(QZREnhancedMath, NoiseIsOneOnTheAxes) {
    EXPECT_EQ(EnhancedPerlinNoise(0, 3.3f, 2, 5, 3), 1);
    EXPECT_EQ(EnhancedPerlinNoise(1.7f, 0, 0, 0, 0), 1);
    const float noise = EnhancedPerlinNoise(1.3f, 2.6f, 1, 1, 1);
    EXPECT_GE(noise, 0);
    EXPECT_LE(noise, 1);
}

TEST(QZREnhancedMath, ApproachesElastically) {
    float velocity = 0;
    float value = 0;
    for (const float want : {5.0f, 10.0f, 12.5f}) {
        // The new velocity is half the old one plus half the gap left, and is then added to the
        // value: 0 + 5 = 5, then 2.5 + 2.5 = 5, then 2.5 + 0 = 2.5. The value therefore overshoots
        // 10 and ends at 12.5.
        value = ElasticLerp(value, 10.0f, 0.5f, velocity, 0.5f);
        EXPECT_EQ(value, want);
    }
    EXPECT_EQ(velocity, 2.5f);

    const auto yaw = [](float degrees) { return Base::FromEuler({0, degrees, 0}); };
    Base::Quat spin = yaw(20);
    // The same rule on rotations: half of the 20° spin plus half of the 100° gap is 60°, which
    // takes 10° to 70°.
    const Base::Quat next = ElasticLerp(yaw(10), yaw(110), 0.5f, spin, 0.5f);
    EXPECT_NEAR(Base::ToEuler(next).y, 70, 0.01);
    EXPECT_NEAR(Base::ToEuler(spin).y, 60, 0.01);
}

}  // namespace
}  // namespace QZR::EnhancedMath
