/*
 * Checks planes and how planes, spheres, lines and rays meet. The intersection objects do their
 * work on construction, and their type then tells which of the other fields carry a real meeting.
 * DistanceBetween2Lines works differently: its ends are filled in first, and ComputeDistance then
 * writes the nearest points and their fractions along the lines.
 */
#include "Base/Errors.h"
#include "QZR/Maths/Intersections.h"

#include <gmock/gmock.h>

#include <cmath>

namespace QZR {
namespace {

using Base::Vec3;
using Kind = PlaneSphereIntersection::eType;

TEST(Plane, IsMadeFromANormalOrThreePoints) {
    // The normal is brought to unit length, so distances come out in world units. The signed
    // distance of the origin is -(0, 1, 0) · (5, 1, 5) = -1, negative because the origin lies
    // behind the plane.
    const Plane ground({0, 2, 0}, {5, 1, 5});
    EXPECT_EQ(ground.normal, Vec3(0, 1, 0));
    EXPECT_EQ(ground.distanceToOrigin, -1);
    EXPECT_EQ(ground.tangent1, Vec3(0, 0, 1));  // right is the most normal axis of up
    EXPECT_EQ(ground.tangent2, Vec3(-1, 0, 0));
    EXPECT_TRUE(ground.P.empty());
    EXPECT_EQ(ground.Distance({0, 4, 0}), 3);
    EXPECT_EQ(ground.ProjectedPoint({2, 4, 3}), Vec3(2, 1, 3));
    EXPECT_EQ(ground.SymetricPoint({2, 4, 3}), Vec3(2, -2, 3));
    EXPECT_EQ(ground.ProjectedVector({2, 4, 3}), Vec3(2, 0, 3));
    // The direction is followed backwards too: from height 3 to the plane at 1 takes t = -2, which
    // gives x = -2.
    EXPECT_EQ(ground.ProjectPointAlongDirection({0, 3, 0}, {1, 1, 0}), Vec3(-2, 1, 0));
    EXPECT_EQ(ground.ProjectPointAlongDirection({0, 3, 0}, {1, 0, 0}), std::nullopt);

    const Plane slope({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    // The order of the points sets the side the plane faces: the normal is (second - first) ×
    // (third - first), so swapping the last two points would flip it.
    EXPECT_EQ(slope.normal, Vec3(0, -1, 0));
    // A plane made from points keeps them as a closed outline, with the first repeated at the end.
    EXPECT_THAT(slope.P, testing::ElementsAre(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, 0)));

    // Gives the error text, or an empty string when nothing is thrown, so a missing error fails
    // the comparison.
    const auto message = [](auto make) {
        try {
            make();
        } catch (const Base::ArgumentError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([] { Plane({0, 0, 0}, {0, 0, 0.0005f}, {1, 0, 0}); }), "2 points are too close");
    EXPECT_EQ(message([] { Plane({0, 0, 0}, {1, 1, 1}, {2, 2, 2}); }), "The given points are aligned");

    const Plane back = Plane::SphereBackPlaneSeenFromPosition({0, 0, 0}, {0, 0, 5}, 3);
    EXPECT_EQ(back.normal, Vec3(0, 0, -1));
    // The plane holds the circle where sight lines from the origin touch the sphere, at (d² - r²)
    // / d = (25 - 9) / 5 from the eye, not at the sphere's center. Its normal points back to the
    // eye.
    EXPECT_FLOAT_EQ(back.onPlane.z, 16.0f / 5);
}

TEST(Plane, MeetsOtherPlanes) {
    const Plane ground({0, 1, 0}, {0, 0, 0});
    // Opposite normals and another point on it still make the same plane, while the parallel plane
    // 0.001 higher below already counts as separate.
    const PlanePlaneIntersection same(ground, Plane({0, -1, 0}, {3, 0, 3}));
    EXPECT_EQ(same.type, PlanePlaneIntersection::Type::Plane);
    EXPECT_EQ(PlanePlaneIntersection(ground, Plane({0, 1, 0}, {0, 0.001f, 0})).type,
              PlanePlaneIntersection::Type::None);
    const PlanePlaneIntersection line(ground, Plane({1, 0, 0}, {2, 0, 0}));
    EXPECT_EQ(line.type, PlanePlaneIntersection::Type::Line);
    EXPECT_EQ(line.O, Vec3(2, 0, 0));
    // The direction is the first normal × the second, so swapping the planes would reverse it.
    EXPECT_EQ(line.D, Vec3(0, 0, -1));
}

TEST(Plane, MeetsSpheresOnBothSides) {
    const Plane ground({0, 1, 0}, {0, 0, 0});
    struct Case {
        float height;
        Kind type;
        float circleRadius;
    };
    // The circle's radius is √(r² - height²), so height 1 gives √(4 - 1). Heights 5e-6 beyond the
    // radius still count as touching, on both sides of the plane, and report a radius of 0.
    for (const Case& c : {
             Case{0, Kind::Circle, 2},
             {1, Kind::Circle, std::sqrt(3.0f)},
             {2 + 5e-6f, Kind::Point, 0},
             {2, Kind::Point, 0},
             {-2, Kind::Point, 0},  // touching from behind
             {-2 - 5e-6f, Kind::Point, 0},
             {3, Kind::None, 0},
             {-3, Kind::None, 0},
         }) {
        const PlaneSphereIntersection meeting(ground, {4, c.height, 1}, 2);
        EXPECT_EQ(meeting.type, c.type) << c.height;
        EXPECT_FLOAT_EQ(meeting.circleRadius, c.circleRadius) << c.height;
        // The foot of the center and the signed distance are filled in even when the sphere misses
        // the plane.
        EXPECT_EQ(meeting.onPlane, Vec3(4, 0, 1)) << c.height;
        EXPECT_EQ(meeting.distance, c.height);
    }
    const PlaneSphereIntersection circle(ground, {0, 0, 0}, 2);
    // The point is first dropped onto the plane, then moved to the rim. One straight above the
    // center has no direction to move in and yields the center.
    EXPECT_EQ(circle.ProjectOnCircle({5, 7, 0}), Vec3(2, 0, 0));
    EXPECT_EQ(circle.ProjectOnCircle({0, 7, 0}), Vec3(0, 0, 0));
    EXPECT_EQ(circle.normal(), Vec3(0, 1, 0));
}

TEST(Plane, LinesAndRaysMeetSpheres) {
    using LineKind = LineSphereIntersection::eType;
    const LineSphereIntersection through({0, 0, -5}, {0, 0, 2}, {0, 0, 0}, 1);
    EXPECT_EQ(through.type, LineKind::TwoPoints);
    // t counts in lengths of the given direction, not in world units: the sphere begins 4 away and
    // the direction is 2 long, so t0 = 2.
    EXPECT_EQ(through.t0, 2);
    EXPECT_EQ(through.t1, 3);
    EXPECT_EQ(through.I0, Vec3(0, 0, -1));
    const LineSphereIntersection tangent({1, 0, -5}, {0, 0, 1}, {0, 0, 0}, 1);
    EXPECT_EQ(tangent.type, LineKind::OnePoint);
    EXPECT_EQ(tangent.t0, tangent.t1);
    EXPECT_EQ(tangent.I0, Vec3(1, 0, 0));
    const LineSphereIntersection missed({3, 0, -5}, {0, 0, 1}, {0, 0, 0}, 1);
    EXPECT_EQ(missed.type, LineKind::None);
    // A miss leaves infinities here, whereas the ray below reports zeros, so there the type has to
    // be read before t or I.
    EXPECT_TRUE(std::isinf(missed.t0) && std::isinf(missed.I1.x));

    using RayKind = RaySphereIntersection::eType;
    struct Case {
        Vec3 center;
        RayKind type;
        float t;
    };
    for (const Case& c : {
             Case{{0, 0, 5}, RayKind::InFront, 4},
             {{0, 0, 0}, RayKind::InFront, 1},  // from inside, the way out
             {{0, 0, -5}, RayKind::Behind, -4},
             {{3, 0, 5}, RayKind::None, 0},
         }) {
        const RaySphereIntersection ray({0, 0, 0}, {0, 0, 1}, c.center, 1);
        EXPECT_EQ(ray.type, c.type) << c.center.z;
        EXPECT_EQ(ray.t, c.t) << c.center.z;
        EXPECT_EQ(ray.I, c.type == RayKind::None ? Vec3(0) : Vec3(0, 0, c.t));
    }
    // Worked by hand with a direction of length 2: a2 = 8, f = 20, g = 400 - 16 × 24 = 16, so t = (20 - 4) / 8.
    const RaySphereIntersection doubled({0, 0, 0}, {0, 0, 2}, {0, 0, 5}, 1);
    EXPECT_EQ(doubled.type, RayKind::InFront);
    EXPECT_EQ(doubled.t, 2);
    EXPECT_EQ(doubled.I, Vec3(0, 0, 4));
}

TEST(Plane, FindsTheNearestPointsOfTwoLines) {
    DistanceBetween2Lines lines{.A1 = {0, 0, 0}, .A2 = {2, 0, 0}, .B1 = {1, -1, 3}, .B2 = {1, 1, 3}};
    EXPECT_EQ(lines.ComputeDistance(), 3);
    EXPECT_EQ(lines.PA, Vec3(1, 0, 0));
    EXPECT_EQ(lines.PB, Vec3(1, 0, 3));
    EXPECT_EQ(lines.FA, 0.5f);
    EXPECT_EQ(lines.FB, 0.5f);
    EXPECT_TRUE(lines.OnA() && lines.OnB());
    EXPECT_EQ(lines.LengthB(), 2);
    lines.B1 = {5, -1, 3};
    lines.B2 = {5, 1, 3};
    // The results belong to the last run, so moved ends need a new one. The nearest place on A's
    // line is now x = 5, a fraction of 5 / 2 = 2.5, which is past A2.
    lines.ComputeDistance();
    EXPECT_FALSE(lines.OnA());
}

}  // namespace
}  // namespace QZR
