/*
 * Checks the integer vector helpers, the line and plane geometry, the cubic solver and the
 * medians. The integer part works in thousandths, so 1000 stands for one whole, and fractions are
 * cut, not rounded. Geometry that has no single answer, such as parallel or skew lines, gives an
 * empty optional, while zero-length input mostly falls back to a point or a zero vector. Exact
 * comparisons hold because the inputs give results that floats can represent.
 */
#include "QZR/Maths/QZRMath.h"

#include "Base/Errors.h"

#include <gmock/gmock.h>

#include <cmath>

namespace QZR::QZRMath {
namespace {

using testing::FloatNear;
using testing::Pointwise;

TEST(QZRMath, WorksInFixedPoint) {
    // 500 is half the way. Factors outside 0 to 1000 are clamped, as the next two lines show with
    // 2000 and -5.
    EXPECT_EQ(Vector3IntLerp({0, 0, 0}, {10, 20, -30}, 500), Vec3Int(5, 10, -15));
    EXPECT_EQ(Vector3IntLerp({0, 0, 0}, {10, 20, -30}, 2000), Vec3Int(10, 20, -30));
    EXPECT_EQ(Vector3IntLerp({0, 0, 0}, {10, 20, -30}, -5), Vec3Int(0, 0, 0));
    EXPECT_EQ(Vector3IntLerp({0, 0, 0}, {-3, 3, 0}, 500), Vec3Int(-1, 1, 0));  // cut toward zero
    // The length is 5, so 3 becomes 3 × 1000 / 5 = 600. A zero vector stays zero, with no division
    // by its length.
    EXPECT_EQ(normalized({3, 0, 4}), Vec3Int(600, 0, 800));
    EXPECT_EQ(Vector3IntNormalize({0, -7, 0}), Vec3Int(0, -1000, 0));
    EXPECT_EQ(normalized({0, 0, 0}), Vec3Int(0, 0, 0));
    EXPECT_EQ(IntMagnitude({1, 1, 1}), 1);
    // 40000² + 30000² is 2.5 billion, more than a signed 32-bit integer can hold.
    EXPECT_EQ(IntMagnitude({40000, 30000, 0}), 50000);  // squares summed in 64 bits
    EXPECT_EQ(IntDistance({1, 2, 3}, {4, 6, 3}), 5);
    EXPECT_EQ(Vector3IntDot({1, 2, 3}, {4, -5, 6}), 12);
}

TEST(QZRMath, TestsLinesOnEitherSide) {
    // Below and above a line along x: a signed area of -5 and of 5. Both lie off it.
    EXPECT_FALSE(PointIsOnLine({0, -5}, {1, 0}, {0, 0}, 0.01f));
    // The size of the area is what gets compared with the tolerance. Compared with its sign, -5
    // would pass as less than 0.01.
    EXPECT_FALSE(PointIsOnLine({0, 5}, {1, 0}, {0, 0}, 0.01f));
    EXPECT_TRUE(PointIsOnLine({7, 0.001f}, {1, 0}, {0, 0}, 0.01f));
    // The third point's z of 9 is ignored; the test is done in x and y.
    EXPECT_TRUE(AreCollinear({0, 0}, {1, 1}, {2, 2, 9}, 0.001f));
    EXPECT_FALSE(AreCollinear({0, 0}, {1, 1}, {2, 1, 0}, 0.001f));
    EXPECT_FALSE(AreCollinear({0, 0}, {1, 1}, {1, 2, 0}, 0.001f));
    EXPECT_TRUE(PointIsOnSegment({1, 0}, {0, 0}, {2, 0}, 0.001f));
    EXPECT_FALSE(PointIsOnSegment({2, 0}, {0, 0}, {2, 0}, 0.001f));  // an end is not strictly between
    EXPECT_FALSE(PointIsOnSegment({3, 0}, {0, 0}, {2, 0}, 0.001f));
    // Here x lies between the ends but the point is off the line, and in the line before it is the
    // other way round. Both conditions have to hold.
    EXPECT_FALSE(PointIsOnSegment({1, -1}, {0, 0}, {2, 0}, 0.001f));
    EXPECT_FLOAT_EQ(DistancePointToLine({3, -4}, {1, 0}, {0, 0}), 4);
}

TEST(QZRMath, Projects) {
    EXPECT_EQ(ProjectPointOnLineSegment(Vec3(-1, 5, 0), {0, 0, 0}, {2, 0, 0}), Vec3(0, 0, 0));
    EXPECT_EQ(ProjectPointOnLineSegment(Vec3(3, 5, 0), {0, 0, 0}, {2, 0, 0}), Vec3(2, 0, 0));
    EXPECT_EQ(ProjectPointOnLineSegment(Vec3(1.5f, 5, 0), {0, 0, 0}, {2, 0, 0}), Vec3(1.5f, 0, 0));
    // A segment without length has no direction to project on, so its own point comes back.
    EXPECT_EQ(ProjectPointOnLineSegment(Vec2(1, 1), {0, 0}, {0, 0}), Vec2(0, 0));
    // The normal comes before the plane's point and need not have unit length. Read the other way
    // round, the result would have y = 2.
    EXPECT_EQ(ProjectPointOnPlane({1, 5, 2}, {0, 2, 0}, {0, 1, 0}), Vec3(1, 1, 2));
    EXPECT_EQ(SignedDistancePlanePoint({0, 0, 0}, {0, 1, 0}, {0, 3, 0}), 3);
    EXPECT_EQ(ProjectVectorOnPlane({1, 2, 3}, {0, 1, 0}), Vec3(1, 0, 3));
    // The direction comes before the point on the line: the line runs along x at height 1.
    EXPECT_EQ(ProjectPointOnLine(Vec2(3, 4), {1, 0}, {0, 1}), Vec2(3, 1));
    EXPECT_EQ(ProjectVectorOnLine(Vec3(3, 4, 5), {0, 0, 1}), Vec3(0, 0, 5));
    EXPECT_EQ(VectorRejection(Vec2(3, 4), {2, 0}), Vec2(0, 4));
    EXPECT_EQ(SetVectorLength(Vec3(0, 3, 4), 10), Vec3(0, 6, 8));
    EXPECT_EQ(SetVectorLength(Vec2(0, 0), 10), Vec2(0, 0));
    EXPECT_TRUE(IsNaN({0, NAN, 0}));
    EXPECT_FALSE(IsNaN({0, INFINITY, 0}));
}

TEST(QZRMath, MeetsLinesSegmentsAndPlanes) {
    EXPECT_EQ(LinePlaneIntersection({0, 5, 0}, {0, -1, 0}, {0, 1, 0}, {0, 1, 0}), Vec3(0, 1, 0));
    EXPECT_EQ(LinePlaneIntersection({0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}), std::nullopt);
    EXPECT_EQ(SegmentPlaneIntersection({0, 5, 0}, {0, -5, 0}, {0, 1, 0}, {0, 1, 0}), Vec3(0, 1, 0));
    // The segment stops at height 2 and the plane lies at 1. As an endless line it would have met
    // the plane.
    EXPECT_EQ(SegmentPlaneIntersection({0, 5, 0}, {0, 2, 0}, {0, 1, 0}, {0, 1, 0}), std::nullopt);
    EXPECT_EQ(SegmentPlaneIntersection({0, 5, 0}, {3, 5, 0}, {0, 1, 0}, {0, 1, 0}), std::nullopt);
    EXPECT_EQ(SegmentPlaneIntersection({0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}), std::nullopt);  // no length

    EXPECT_EQ(LineLineIntersection(Vec2(0, 0), {1, 0}, {3, -2}, {0, 1}), Vec2(3, 0));
    EXPECT_EQ(LineLineIntersection(Vec2(0, 0), {1, 0}, {3, -2}, {2, 0}), std::nullopt);
    EXPECT_EQ(LineLineIntersection(Vec3(0, 0, 0), {1, 0, 0}, {3, -2, 0}, {0, 1, 0}), Vec3(3, 0, 0));
    EXPECT_EQ(LineLineIntersection(Vec3(0, 0, 0), {1, 0, 0}, {3, -2, 1}, {0, 1, 0}), std::nullopt);  // skew
    EXPECT_EQ(LineLineIntersection(Vec3(0, 0, 0), {1, 0, 0}, {0, 1, 0}, {1, 0, 0}), std::nullopt);   // parallel

    EXPECT_TRUE(SegmentIntersecting({0, 0}, {2, 2}, {0, 2}, {2, 0}, 0));
    EXPECT_FALSE(SegmentIntersecting({0, 0}, {2, 0}, {2, 0}, {2, 2}, 0));  // touching at an end
    EXPECT_FALSE(SegmentIntersecting({0, 0}, {2, 0}, {0, 1}, {2, 1}, 0));

    const auto closest = LineLineClosestPoints({0, 0, 0}, {1, 0, 0}, {3, -2, 1}, {0, 1, 0});
    // Stops the test here when there is no pair, since the lines below read through the optional.
    ASSERT_TRUE(closest);
    // This is the skew pair from above: the lines pass each other at x = 3, one unit apart in z.
    // Parallel lines have no single closest pair, so they give none.
    EXPECT_EQ(closest->first, Vec3(3, 0, 0));
    EXPECT_EQ(closest->second, Vec3(3, 0, 1));
    EXPECT_EQ(LineLineClosestPoints({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}), std::nullopt);
}

TEST(QZRMath, SolvesCubicsAndSmooths) {
    // The coefficients start with the constant: x³ - 6x² + 11x - 6 has the roots 1, 2 and 3. They
    // are not sorted, so callers must not count on an order.
    EXPECT_THAT(RealRoots(-6, 11, -6), Pointwise(FloatNear(1e-4), std::array{3.0f, 1.0f, 2.0f}));
    const auto triple = RealRoots(0, 0, 0);
    EXPECT_EQ(triple[0], 0);
    EXPECT_EQ(triple[1], 0);
    // Slots without a root hold NaN and must be tested before use.
    EXPECT_TRUE(std::isnan(triple[2]));
    // x³ - 1 has one real root.
    const auto single = RealRoots(-1, 0, 0);
    EXPECT_FLOAT_EQ(single[0], 1);
    EXPECT_TRUE(std::isnan(single[1]));
    // The sign needs care here, as std::pow of a negative base with a fractional exponent gives
    // NaN.
    EXPECT_FLOAT_EQ(PowThird(-27), -3);
    EXPECT_EQ(PowThird(0), 0);

    // The share covered is 1 - e^(-rate × time). With a rate of ln 2 over 1 second that is a half,
    // so 0 moves to 5; with no time passed the value stays where it was.
    EXPECT_FLOAT_EQ(LerpOverTime(0, 10, std::log(2.0f), 1), 5);
    EXPECT_EQ(LerpOverTime(0, 10, 1, 0), 0);
}

TEST(QZRMath, TakesMedians) {
    // The values need not be sorted. An even count takes the mean of the middle two, here (2 + 3)
    // / 2, and integers do not cut it.
    EXPECT_EQ(Median(std::vector{3, 1, 4, 2}), 2.5f);
    EXPECT_EQ(Median(std::vector{5, 1, 3}), 3);
    EXPECT_EQ(Median(std::vector{0.5f, 0.25f}), 0.375f);
    EXPECT_EQ(Median(std::vector{1.0, 2.0, 10.0, 20.0}), 6.0);
    // For characters the mean is cut to a whole code: (97 + 100) / 2 = 98.5 becomes 98.
    EXPECT_EQ(Median(std::u16string_view(u"ad")), 98);
    EXPECT_EQ(Median(std::u16string_view(u"ae")), 99);  // 201 / 2, cut
    struct Pet {
        int level;
    };
    EXPECT_EQ(Median(std::vector<Pet>{{4}, {9}}, [](const Pet& pet) { return pet.level; }), 6.5f);
    EXPECT_THROW(Median(std::vector<int>{}), Base::RangeError);
}

}  // namespace
}  // namespace QZR::QZRMath
