/*
 * Checks cubic splines with given tangents, in floats and in integers, and Catmull-Rom curves that
 * derive their tangents from neighboring points. The multi-point splines take a segment index and
 * a position within that segment; the simple ones hold a single segment. Integer splines count
 * that position in thousandths and clamp it, while float splines run on past their ends. Expected
 * values are mostly written as the polynomial's terms, so a failure can be traced to one
 * coefficient.
 */
#include "Base/Errors.h"
#include "QZR/Maths/CatmullRom.h"
#include "QZR/Maths/CubicSpline.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace QZR {
namespace {

using Base::Vec2;
using Base::Vec3;
using Base::Vec3Int;

TEST(CubicSpline, InterpolatesPointsWithTheirTangents) {
    const CubicSpline line({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}, {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}});
    // Length counts the points. It is not a distance.
    EXPECT_EQ(line.Length(), 3);
    // With zero tangents the cubic is 3t² - 2t³, which is 0.5 at the middle, and its slope 6t -
    // 6t² is 1.5 there.
    EXPECT_EQ(line.Interpolate(0, 0.5f), Vec3(0.5f, 0, 0));
    EXPECT_EQ(line.SplineTangent(0, 0.5f), Vec3(1.5f, 0, 0));
    EXPECT_EQ(line.Interpolate(1, 0), Vec3(1, 0, 0));
    EXPECT_EQ(line.Interpolate(1, 1), Vec3(1, 2, 0));
    EXPECT_EQ(line.SplineTangent(1, 1), Vec3(3, 0, 0));
    // Worked by hand: A = 2 (P0 - P1) + T0 + T1 = (3, -4, 0), B = 3 (P1 - P0) - 2 T0 - T1 = (-3, 6, 0).
    EXPECT_EQ(line.Interpolate(1, 0.5f), Vec3(1 + 3 * 0.125f - 3 * 0.25f, -4 * 0.125f + 6 * 0.25f, 0));
    EXPECT_EQ(line.SplineTangent(1, 0.5f), Vec3(9 * 0.25f - 6 * 0.5f, -12 * 0.25f + 12 * 0.5f, 0));
    EXPECT_EQ(CubicSpline::Spline({1, 0, 0}, {1, 2, 0}, {0, 0, 0}, {3, 0, 0}, 0.5f), line.Interpolate(1, 0.5f));
    // Nothing is clamped: -2 × 2³ + 3 × 2² = -4, so a position past the end can swing far back.
    EXPECT_EQ(line.Interpolate(0, 2), Vec3(-4, 0, 0));  // beyond the end, along the cubic
    // Three points make two segments, so 1 is the last index.
    EXPECT_THROW(line.Interpolate(2, 0), Base::RangeError);
    EXPECT_THROW(line.SplineTangent(-1, 0), Base::RangeError);

    // Turns the error into its text so that both messages can be compared; without an error the
    // text is empty and the check fails.
    const auto message = [](auto make) {
        try {
            make();
        } catch (const Base::Error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([] { CubicSpline({{0, 0, 0}}, {{0, 0, 0}}); }),
              "There must be at least 2 points to create a CubicSpline.");
    // Here both rules are broken, and the number of points is checked before the sizes are
    // compared.
    EXPECT_EQ(message([] { CubicSpline({{0, 0, 0}}, {}); }),
              "There must be at least 2 points to create a CubicSpline.");
    EXPECT_EQ(message([] { CubicSplineInt({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {{0, 0, 0}, {1, 1, 1}}); }),
              "Points and Tangents must be of same size");
}

TEST(CubicSplineInt, TruncatesEachStepTowardZero) {
    const CubicSplineInt wide({{0, 0, 0}, {1000, 0, 0}}, {{0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(wide.Interpolate(0, 500), Vec3Int(500, 0, 0));
    EXPECT_EQ(wide.Interpolate(0, 2000), Vec3Int(1000, 0, 0));
    EXPECT_EQ(wide.Interpolate(0, -5), Vec3Int(0, 0, 0));
    // The slope is per whole segment, not per thousandth: 1000 × 1.5 = 1500.
    EXPECT_EQ(wide.SplineTangent(0, 500), Vec3Int(1500, 0, 0));
    const CubicSplineInt narrow({{0, 0, 0}, {1, -1, 0}}, {{0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(narrow.Interpolate(0, 500), Vec3Int(0, 0, 0));  // 0.5 and -0.5 in floats
    EXPECT_EQ(narrow.Interpolate(0, 1000), Vec3Int(1, -1, 0));
    // Worked by hand: A = (-1, 10, 0) and B = (0, -13, 0). At t = 300 the floats would give (0.873, -0.6, 0); each
    // step cut toward zero leaves (0, 0, 0).
    const Vec3Int tangent(3, 1, 0);
    EXPECT_EQ(CubicSplineInt::Spline({0, 0, 0}, {2, -2, 0}, tangent, {0, 5, 0}, 300), Vec3Int(0, 0, 0));
    // At 1000 the cuts lose nothing, and the terms add up to the end point exactly: A + B + T0 =
    // (-1 + 0 + 3, 10 - 13 + 1, 0) = (2, -2, 0).
    EXPECT_EQ(CubicSplineInt::Spline({0, 0, 0}, {2, -2, 0}, tangent, {0, 5, 0}, 1000), Vec3Int(2, -2, 0));
}

TEST(SimpleCubicSpline, FollowsItsEnds) {
    SimpleCubicSpline segment({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(segment.Interpolate(0.5f), Vec3(0.5f, 0, 0));
    EXPECT_EQ(segment.SplineTangent(0.5f), Vec3(1.5f, 0, 0));
    // Moving the end takes effect at once: the middle of 0 to 3 is 1.5.
    segment.SetEnd({3, 0, 0});
    EXPECT_EQ(segment.Interpolate(0.5f), Vec3(1.5f, 0, 0));
    // Two points, although the ends are now 3 apart.
    EXPECT_EQ(segment.Length(), 2);
    EXPECT_EQ(segment.end(), Vec3(3, 0, 0));
    const SimpleCubicSpline2D flat({0, 0}, {1, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(flat.Interpolate(0.5f), Vec2(0.5f, 0));
    EXPECT_EQ(flat.SplineTangent(0.5f), Vec2(1.5f, 0));
    EXPECT_EQ(SimpleCubicSpline2D::Spline({0, 0}, {1, 0}, {0, 0}, {0, 0}, 0.5f), Vec2(0.5f, 0));
}

TEST(CatmullRom, RunsFromTheSecondPointToTheThird) {
    const Vec3 p0(-3, 2, 7), p1(0, 0, 0), p2(4, 1, -1), p3(9, 9, 9);
    // The outer points shape the curve but are not on this stretch, so the odd values of p0 and p3
    // must not show at either end.
    EXPECT_EQ(CatmullRom::Get(p0, p1, p2, p3, 0), p1);
    EXPECT_EQ(CatmullRom::Get(p0, p1, p2, p3, 1), p2);
    EXPECT_EQ(CatmullRom::Get(0.0f, 0.0f, 1.0f, 1.0f, 0.5f), 0.5f);
    // Worked by hand in 2D: (0, 0), (1, 0), (2, 1), (3, 0) at t = 0.5 give C1 = (2, 1), C2 = (0, 4), C3 = (0, -3).
    const Vec2 a(0, 0), b(1, 0), c(2, 1), d(3, 0);
    // The curve is half of (2b + C1 t + C2 t² + C3 t³). The checks below are its derivatives: half
    // of (C1 + 2 C2 t + 3 C3 t²), then half of (2 C2 + 6 C3 t).
    EXPECT_EQ(CatmullRom2D::Get(a, b, c, d, 0.5f), Vec2(1.5f, 0.5f * (0.5f + 1 - 0.375f)));
    EXPECT_EQ(CatmullRom2D::GetFirstDerivative(a, b, c, d, 0.5f), Vec2(1, 0.5f * (1 + 4 - 2.25f)));
    EXPECT_EQ(CatmullRom2D::GetSecondDerivative(a, b, c, d, 0.5f), Vec2(0, 0.5f * (8 - 9)));
    // Curvature is |x'y'' - y'x''| / speed³. With derivatives (1, 1.375) and (0, -0.5) the top is
    // 0.5, without a sign.
    EXPECT_FLOAT_EQ(CatmullRom2D::GetCurvature(a, b, c, d, 0.5f), 0.5f / std::pow(1 + 1.375f * 1.375f, 1.5f));
}

TEST(CatmullRom, StraightAndStandingStill) {
    const Vec3 p0(0, 0, 0), p1(1, 0, 0), p2(2, 0, 0), p3(3, 0, 0);
    for (const float t : {0.0f, 0.3f, 1.0f}) {
        // Evenly spaced points on a line give constant speed, so the position is linear in t and
        // there is no bend.
        EXPECT_EQ(CatmullRom::Get(p0, p1, p2, p3, t), Vec3(1 + t, 0, 0));
        EXPECT_EQ(CatmullRom::GetFirstDerivative(p0, p1, p2, p3, t), Vec3(1, 0, 0));
        EXPECT_EQ(CatmullRom::GetSecondDerivative(p0, p1, p2, p3, t), Vec3(0));
        EXPECT_EQ(CatmullRom::GetCurvature(p0, p1, p2, p3, t), 0);
    }
    // The distance is divided by the speed at that position: 0.5 / 1.
    EXPECT_EQ(CatmullRom::WorldDistanceToSplineDistance(p0, p1, p2, p3, 0.5f, 0.5f), 0.5f);

    const Vec3 still(2, 2, 2);
    // Four equal points give speed 0. The curvature is then the largest float instead of 0 / 0,
    // which would be NaN.
    EXPECT_EQ(CatmullRom::GetCurvature(still, still, still, still, 0.5f), std::numeric_limits<float>::max());
    EXPECT_EQ(CatmullRom::WorldDistanceToSplineDistance(still, still, still, still, 0.5f, 3),
              std::numeric_limits<float>::infinity());
    // No distance needs no movement, so this is 0 even at speed 0, where 3 gave infinity.
    EXPECT_EQ(CatmullRom::WorldDistanceToSplineDistance(still, still, still, still, 0.5f, 0), 0);
    EXPECT_EQ(CatmullRom::sqr(3), 9);
}

}  // namespace
}  // namespace QZR
