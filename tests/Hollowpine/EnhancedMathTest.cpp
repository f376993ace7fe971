/*
 * Pins down the results of the maths helpers, the clamped ranges and level curve, and the date
 * type that keeps whole seconds. The cases need no engine, and most sit at an edge: reversed
 * bounds, touching shapes, overflow, zero scale or a range without width. Random draws are
 * compared as sets or by their size, because their order is not fixed.
 */
#include "Hollowpine/Maths/EnhancedMath.h"

#include "Base/Errors.h"
#include "Hollowpine/Core/SimpleDateTime.h"
#include "Hollowpine/Maths/MinMaxLinearCurve.h"
#include "Hollowpine/Maths/Ranges.h"

#include <gmock/gmock.h>

namespace Hollowpine::EnhancedMath {
namespace {

using Base::Vec2;
using Base::Vec2Int;
using Base::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(EnhancedMath, DrawsWithoutRepeating) {
    // Both bounds can be drawn, and a count above the number of values is cut down: 10 asked from
    // 1 to 4 gives four. Reversed bounds give an empty result, not an error.
    EXPECT_THAT(RandomIntArray(1, 4, 10), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_EQ(RandomIntArray(1, 4, 2).size(), 2);
    EXPECT_THAT(RandomIntArray(5, 1, 2), IsEmpty());
    EXPECT_THAT(RandomIntArray(3, 3, 0), IsEmpty());
    // Two sizes count from 0 and leave out the size itself, so 2 by 1 gives x 0 and 1 with y 0.
    // The form with four bounds includes its upper ones.
    EXPECT_THAT(RandomVector2IntArray(2, 1, 10), UnorderedElementsAre(Vec2Int(0, 0), Vec2Int(1, 0)));
    EXPECT_THAT(RandomVector2IntArray(2, 2, 5, 5, 3), ElementsAre(Vec2Int(2, 5)));
}

TEST(EnhancedMath, MeetsLinesAndSpheres) {
    Vec2 point;
    EXPECT_TRUE(LineSegmentsIntersection({0, 0}, {4, 4}, {0, 2}, {2, 0}, point));
    EXPECT_EQ(point, Vec2(1, 1));
    // The second segment now stops at (0.5, 1.5), short of the diagonal. A miss also sets the
    // point to zero, so the earlier (1, 1) does not survive.
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {4, 4}, {0, 2}, {0.5f, 1.5f}, point));
    EXPECT_EQ(point, Vec2(0, 0));
    // Segments on one line count as not meeting, even though these share the stretch from 1 to 2.
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_EQ(GetNearestPointOnFiniteLine({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), Vec3(2, 0, 0));

    const Base::Ray ray{Vec3(0), Base::kForward};
    // The centre is exactly one radius from the ray, and touching counts as a hit. The last sphere
    // lies on the ray's line but behind its origin, so it is missed.
    EXPECT_TRUE(RayIntersectsSphere(ray, {1, 0, 5}, 1));
    EXPECT_FALSE(RayIntersectsSphere(ray, {1.1f, 0, 5}, 1));
    EXPECT_FALSE(RayIntersectsSphere(ray, {0, 0, -5}, 1));
}

TEST(EnhancedMath, MeasuresWhatACameraSees) {
    // The position is the middle of the rectangle, not the camera: z stays 7. At 90 degrees and
    // distance 3 half the height is 3 * tan(45) = 3, and the aspect of 2 makes half the width 6.
    const Corners corners = GetFrustumCorners({0, 0, 7}, Base::FromEuler(Vec3(0)), 90, 2, 3);
    EXPECT_LT(glm::distance(corners[1], Vec3(-6, 3, 7)), 1e-4);
    EXPECT_FLOAT_EQ(GetDistanceFromFrustumHeight(90, 6), 3);
}

TEST(EnhancedMath, MovesElasticallyInLinesAndInTurns) {
    float velocity = 2;
    // The velocity goes halfway from 2 to the gap of 10, which is 6, and the value then moves by
    // it. The turn below does the same in degrees: halfway from 20 to 100 is 60, and 10 + 60 = 70.
    EXPECT_EQ(ElasticLerp(0, 10, 0.5f, velocity, 0.5f), 6);
    EXPECT_EQ(velocity, 6);

    const auto yaw = [](float degrees) { return Base::FromEuler({0, degrees, 0}); };
    Base::Quat spin = yaw(20);
    EXPECT_NEAR(Base::ToEuler(ElasticLerp(yaw(10), yaw(110), 0.5f, spin, 0.5f)).y, 70, 0.01);
    EXPECT_NEAR(Base::ToEuler(spin).y, 60, 0.01);
    // Damping does not depend on the frame rate: two steps of 0.1 end where one of 0.2 does.
    EXPECT_NEAR(Damp(Damp(0, 1, 3, 0.1f), 1, 3, 0.1f), Damp(0, 1, 3, 0.2f), 1e-6);
}

TEST(EnhancedMath, RaisesAndClampsIntegers) {
    // A negative exponent gives 1, as zero does. Overflow wraps round in 32 bits, so 2^31 is the
    // smallest int and 2^32 is 0.
    const std::array<std::array<int, 3>, 6> powers{
        {{7, 0, 1}, {3, -2, 1}, {2, 10, 1024}, {-3, 3, -27}, {2, 31, INT32_MIN}, {2, 32, 0}}};
    for (const auto& [value, power, expected] : powers)
        EXPECT_EQ(IntPow(value, power), expected) << value << "^" << power;
    EXPECT_EQ(IntClamp(5, 0, 3), 3);
    EXPECT_EQ(IntClamp(-5, 0, 3), 0);
    EXPECT_EQ(IntClamp(2, 0, 3), 2);
}

TEST(EnhancedMath, ShapesNoiseBetweenItsBounds) {
    // A zero third argument skips the noise, whatever follows it: the flat version then returns 1,
    // but the 3D one 0.
    EXPECT_EQ(EnhancedPerlinNoise(3, 4, 0, 5, 2), 1);
    EXPECT_EQ(PerlinNoise3D(3, 4, 5, 0, 5, 2), 0);
    for (const float x : {0.3f, 7.7f, 41.2f}) {
        const float plain = EnhancedPerlinNoise(x, 2 * x, 3, 1, 1);
        EXPECT_GE(plain, 0);
        EXPECT_LE(plain, 1);
        // The factor is applied before the power: (2 * plain)^2 = 4 * plain^2. In 3D, (2 * cube)^3
        // gives the 8.
        EXPECT_NEAR(EnhancedPerlinNoise(x, 2 * x, 3, 2, 2), 4 * plain * plain, 1e-5f);
        const float cube = PerlinNoise3D(x, 2 * x, 3 * x, 3, 1, 1);
        EXPECT_GE(cube, 0);
        EXPECT_LE(cube, 1);
        EXPECT_NEAR(PerlinNoise3D(x, 2 * x, 3 * x, 3, 2, 3), 8 * cube * cube * cube, 1e-5f);
        EXPECT_NEAR(PerlinNoise3D(3 * x, x, 2 * x, 3, 1, 1), cube, 1e-5f) << "the six pairs make it symmetric";
    }
}

TEST(EnhancedMath, MeasuresAgainstInfiniteLines) {
    EXPECT_FLOAT_EQ(PointDistanceToLine({0, 0, 0}, {1, 0, 0}, {3, 4, 0}), 4);
    EXPECT_FLOAT_EQ(PointDistanceToLine({0, 0, 0}, {2, 0, 0}, {3, 4, 0}), 8) << "a long direction scales the distance";
    // The point is behind the ray's origin, yet only the 3 across counts, because the ray is taken
    // as an endless line.
    EXPECT_FLOAT_EQ(DistanceToLine(Base::Ray{Vec3(1, 0, 0), Base::kForward}, {1, 3, -9}), 3);
    EXPECT_EQ(GetNearestPointOnInfiniteLine({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), Vec3(5, 0, 0));
    // The second argument is a direction of any length: from y = 1 it reaches y = -2, past the
    // start of the line.
    EXPECT_EQ(GetNearestPointOnInfiniteLine({1, 1, 0}, {0, 3, 0}, {4, -2, 7}), Vec3(1, -2, 0));
}

TEST(Ranges, ClampAndMapLevels) {
    EXPECT_EQ(RangedInt(100, -90, 90).Value(), 90);
    EXPECT_EQ(RangedInt(7, 5, 1).Value(), 1);

    const MinMaxLinearCurve curve{-1, 10, 20, 2, 3};
    EXPECT_EQ(curve.GetFloatValueAtLevel(9), -1);
    EXPECT_EQ(curve.GetFloatValueAtLevel(10), 2);
    // Halfway between levels 10 and 20 the value is 2.5, which becomes 2 as an integer.
    EXPECT_EQ(curve.GetIntValueAtLevel(15), 2);
    EXPECT_EQ(curve.GetFloatValueAtLevel(99), 3);
    // With equal first and last levels there is nothing to interpolate over, and the lower value
    // is returned.
    EXPECT_EQ((MinMaxLinearCurve{0, 5, 5, 2, 3}).GetFloatValueAtLevel(9), 2);
}

TEST(SimpleDateTime, KeepsWholeSeconds) {
    const SimpleDateTime time = Base::DateTime(2024, 3, 5, 7, 4, 9, 900);
    EXPECT_EQ(time.ToDateTime(), Base::DateTime(2024, 3, 5, 7, 4, 9));
    EXPECT_EQ(time.ToString(), "5/3/2024 7:4:9");
    EXPECT_EQ(SimpleDateTime::reset.ToDateTime(), Base::DateTime::MinValue());
    // A default-constructed value holds no valid date, unlike reset, so converting it throws.
    EXPECT_THROW(SimpleDateTime().ToDateTime(), Base::RangeError);
    // 23 * 3600 + 59 * 60 + 59 = 86399; the 900 milliseconds are dropped, not rounded up.
    EXPECT_EQ(SecondsSinceDayStart(Base::DateTime(2024, 3, 5, 23, 59, 59, 900)), 86399);

    std::array<int, 4> parts{};
    SecondsToDayTime(2 * 86400 + 3 * 3600 + 4 * 60 + 5.9, parts[0], parts[1], parts[2], parts[3]);
    EXPECT_THAT(parts, ElementsAre(2, 3, 4, 5));
}

}  // namespace

}  // namespace Hollowpine::EnhancedMath
