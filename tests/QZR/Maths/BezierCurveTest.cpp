/*
 * Checks the curve formulas, then two path components with the same interface. A path answers from
 * separate data: anchors give the cubic segments, curve points give the straight-line path that is
 * searched for nearest points and plane crossings, and samples with distances serve walking by
 * length. The tests fill each by hand, so an expected value also shows which data was used.
 * Methods with Local in their name ignore the owner's position, while the searches work in world
 * space.
 */
#include "QZR/Maths/BezierCurve.h"

#include "Base/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Hollowpine/Geometry/BezierCurve.h"
#include "QZR/Maths/Bezier.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

using Base::Vec2;
using Base::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

// For results that pass through rounding; the tolerance is a distance, not one per coordinate.
// Elsewhere the numbers come out exact and are compared with ==.
MATCHER_P(Near, want, "") {
    return glm::distance(arg, want) < 1e-5f;
}

TEST(Bezier, EvaluatesQuadraticAndCubicCurves) {
    EXPECT_EQ(Bezier::Bezier2(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0), 0.5f), Vec2(1, 1));
    // At 2 the weights are 1, -4 and 4: -4 * (1, 2, 0) + 4 * (2, 0, 0) is (4, -8, 0).
    EXPECT_EQ(Bezier::Bezier2(Vec3(0), Vec3(1, 2, 0), Vec3(2, 0, 0), 2), Vec3(4, -8, 0));  // not clamped
    EXPECT_EQ(Bezier::Bezier3(Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), 0.5f), Vec2(0.5f, 0.75f));
    EXPECT_EQ(Bezier::NearestPointOnBezier3(), Vec2(0, 0));
    const CurvePoint a{{0, 0, 0}, {1, 0, 0}, 0};
    const CurvePoint b{{2, 0, 0}, {0, 1, 0}, 4};
    EXPECT_EQ(CurvePoint::Lerp(a, b, 0.25f).Position, Vec3(0.5f, 0, 0));
    // Unlike the curves above, Lerp clamps: -3 gives the first point and 3 the second.
    EXPECT_EQ(CurvePoint::Lerp(a, b, -3).Distance, 0);
    EXPECT_EQ(CurvePoint::Lerp(a, b, 3).Tangent, Vec3(0, 1, 0));
}

class BezierPaths : public Testing::EngineTest {
protected:
    // Along x, sampled every 2, with the distances of the samples.
    BezierCurve& Path(Vec3 at = Vec3(0)) {
        BezierCurve& path = Spawn<BezierCurve>();
        path.Owner().SetPosition(at);
        // The anchors turn upwards at (10, 0, 0), where the points and samples below end, so the
        // two kinds of data can be told apart.
        path.curveAnchors() = {BezierAnchor({0, 0, 0}), BezierAnchor({10, 0, 0}), BezierAnchor({10, 10, 0})};
        path.SetCurvePoints({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}});
        std::vector<CurvePoint> samples;
        for (int index = 0; index <= 5; ++index)
            samples.push_back({{2.0f * index, 0, 0}, {1, 0, 0}, 2.0f * index});
        // The second argument is the length at which walking starts over.
        path.SetPoints(samples, 10);
        return path;
    }
};

TEST_F(BezierPaths, GivesPointsAndTangentsOfSegments) {
    BezierCurve& path = Path({0, 0, 5});
    // Tangents are offsets from the anchor, not positions, and default to 2 down and 2 up.
    EXPECT_EQ(BezierAnchor({1, 0, 0}).inTangent, Vec3(0, -2, 0));
    EXPECT_EQ(BezierAnchor({1, 0, 0}).outTangent, Vec3(0, 2, 0));
    // The control points are (0, 0), (0, 2), (10, -2) and (10, 0). At 0.25, x is 10 * (0.140625 +
    // 0.015625) = 1.5625 and y is 2 * (0.421875 - 0.140625) = 0.5625.
    EXPECT_THAT(path.CalculateLocalCubicBezierPoint(0, 0.25f), Near(Vec3(1.5625f, 0.5625f, 0)));
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(0, 0.5f), Vec3(5, 0, 0));
    // Three times the first anchor's out tangent.
    EXPECT_EQ(path.CalculateCubicBezierTangent(0, 0), Vec3(0, 6, 0));
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(1, 1), Vec3(10, 10, 0));
    // Outside the two segments of an open path: the ends of the samples.
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(2, 0.5f), Vec3(10, 0, 0));
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(-1, 0.5f), Vec3(0, 0, 0));
    EXPECT_EQ(path.CalculateCubicBezierPoint(-1, 0.5f), Vec3(0, 0, 5));
    EXPECT_EQ(path.CalculateCubicBezierPoint(0, 0.5f), Vec3(5, 0, 5));

    // Closing adds segment 2, from the last anchor back to the first; segment 3 is still outside.
    path.SetCloseCurve(true);
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(2, 0), Vec3(10, 10, 0));
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(2, 1), Vec3(0, 0, 0));
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(3, 0), Vec3(10, 0, 0));
    EXPECT_THROW(path.GetNearestPointOnCurve({}), Base::NotSupportedError);
    EXPECT_THROW(path.GetPlaneIntersectionsWithCurve(Plane({1, 0, 0}, {}), 0), Base::NotSupportedError);
}

TEST_F(BezierPaths, WalksByDistanceAsALoop) {
    BezierCurve& path = Path();
    // The rank is the upper sample of the pair around the distance: 3 lies between sample 1 at 2
    // and sample 2 at 4. It stays within 1 to 5, so there is a sample below it.
    EXPECT_EQ(path.FindRankForLength(3), 2);
    EXPECT_EQ(path.FindRankForLength(-1), 1);
    EXPECT_EQ(path.FindRankForLength(99), 5);
    EXPECT_EQ(path.GetCurvePointAtDistance(3).Position, Vec3(3, 0, 0));
    EXPECT_EQ(path.GetCurvePointAtDistance(10).Position, Vec3(0, 0, 0));
    EXPECT_EQ(path.GetCurvePointAtDistance(15).Position, Vec3(5, 0, 0));
    // Past the end the path wraps, 15 giving 5, but a negative distance stops at the start.
    EXPECT_EQ(path.GetCurvePointAtDistance(-2).Position, Vec3(0, 0, 0));
    path.SetPoints({}, 0);
    EXPECT_THROW(path.GetCurvePointAtDistance(1), Base::RangeError);
}

TEST_F(BezierPaths, FindsNearestPointsAndPlaneCrossingsInTheWorld) {
    BezierCurve& path = Path({0, 1, 0});
    EXPECT_EQ(path.GetNearestPointOnSegmentPath({3, 7, 0}), Vec3(3, 1, 0));
    EXPECT_EQ(path.GetNearestPointOnSegmentPath({-4, 0, 0}), Vec3(0, 1, 0));
    path.SetCurvePoints({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}, {8, 0, 0}});
    // The plane is at 2 in the world, which is 1 on a path raised by 1, so it cuts each of the
    // four slopes halfway.
    const Plane middle({0, 1, 0}, {0, 2, 0});
    EXPECT_THAT(path.GetPlaneIntersectionsWithSegmentPath(middle, 0),
                ElementsAre(Near(Vec3(1, 2, 0)), Near(Vec3(3, 2, 0)), Near(Vec3(5, 2, 0)), Near(Vec3(7, 2, 0))));
    // The last argument limits the number of crossings, counted from the start; 0 sets no limit.
    EXPECT_THAT(path.GetPlaneIntersectionsWithSegmentPath(middle, 1), ElementsAre(Near(Vec3(1, 2, 0))));
    // One that holds a whole segment crosses nowhere.
    path.SetCurvePoints({{0, 1, 0}, {4, 1, 0}});
    EXPECT_THAT(path.GetPlaneIntersectionsWithSegmentPath(middle, 0), IsEmpty());
    path.SetCurvePoints({{0, 1, 0}});
    // One point makes no segment, and the answer is then the zero vector, without the owner's
    // position.
    EXPECT_EQ(path.GetNearestPointOnSegmentPath({3, 7, 0}), Vec3(0));
}

TEST_F(BezierPaths, TheToolkitsPathAnswersTheSame) {
    Hollowpine::BezierCurve& path = Spawn<Hollowpine::BezierCurve>();
    path.curveAnchors() = {Hollowpine::BezierAnchor({0, 0, 0}), Hollowpine::BezierAnchor({10, 0, 0}),
                           Hollowpine::BezierAnchor({10, 10, 0})};
    path.SetCurvePoints({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}, {8, 0, 0}});
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(0, 0), Vec3(0, 0, 0));
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(0, 1), Vec3(10, 0, 0));
    // No samples are set here, so the end comes from the curve points: (8, 0, 0), not the last
    // anchor.
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(2, 0.5f), Vec3(8, 0, 0));
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(-1, 0.5f), Vec3(0, 0, 0));
    path.SetCloseCurve(true);
    EXPECT_EQ(path.CalculateLocalCubicBezierPoint(2, 1), Vec3(0, 0, 0));
    // At 1, not 2 as above, because this path's owner was not moved.
    const Plane middle({0, 1, 0}, {0, 1, 0});
    EXPECT_EQ(path.GetPlaneIntersectionsWithSegmentPath(middle, 0).size(), 4);
    EXPECT_THAT(path.GetPlaneIntersectionsWithSegmentPath(middle, 1), ElementsAre(Near(Vec3(1, 1, 0))));
    EXPECT_THAT(path.GetNearestPointOnSegmentPath({2, 5, 0}), Near(Vec3(2, 2, 0)));
    EXPECT_THROW(path.GetNearestPointOnCurve({}), Base::NotSupportedError);
}

}  // namespace
}  // namespace QZR
