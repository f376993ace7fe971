#include "QZR/Gizmos/Gizmos.h"

#include "Engine/Gui/DebugLines.h"
#include "Engine/Rendering/Camera.h"
#include "QZR/Gizmos/EnhancedGizmos.h"
#include "QZR/Gizmos/Geometry.h"
#include "Support/Engine/EngineTest.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace QZR {
namespace {

using Base::Vec3;
using Lines = std::vector<std::pair<Vec3, Vec3>>;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-5f) << actual.x << " " << actual.y << " " << actual.z;
}

class GizmoDrawing : public Testing::EngineTest {
protected:
    // A camera 10 in front of the origin, looking at it along +z.
    Engine::Camera& Eye() {
        Engine::Camera& camera = Spawn<Engine::Camera>();
        camera.Owner().SetPosition(Vec3(0, 0, -10));
        return camera;
    }
};

TEST_F(GizmoDrawing, MarkersVectorsAndTrianglesAreGizmoLinesInTheirColourForOneFrame) {
    const Base::Color gold{1, 0.79f, 0.24f, 1};
    GizmosExtensions::DrawMarker(Vec3(0), 1, Base::kWhite, 5);
    EXPECT_EQ(Engine::DebugLines::Count(), 3u);
    GizmosExtensions::DrawVector(Vec3(0), Vec3(0, 2, 0), 0.5f, gold, 5, true);
    EXPECT_EQ(Engine::DebugLines::Count(), 3u + 4u);
    EXPECT_EQ(Gizmos::color, gold);
    GizmosExtensions::DrawTriangle(Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0), Base::kWhite);
    EXPECT_EQ(Engine::DebugLines::Count(), 10u);
    EXPECT_EQ(EnhancedGizmos::GizmosAlphaColor(0.25f), (Base::Color{1, 1, 1, 0.25f}));
    EXPECT_EQ(EnhancedGizmos::HandlesAlphaColor(0.5f), (Base::Color{1, 1, 1, 0.5f}));
    // A gizmo's duration is a frame, whatever the caller asked for.
    RunFrames(1);
    EXPECT_EQ(Engine::DebugLines::Count(), 0u);
}

TEST_F(GizmoDrawing, CirclesStartAcrossTheAxisAndCloseWithTheirLastLine) {
    const std::vector<Vec3> points = Geometry::GenerateCirclePoints(Vec3(0), 1, Base::kUp, 4);
    ASSERT_EQ(points.size(), 4u);
    ExpectNear(points[0], Vec3(0, 0, 1));
    ExpectNear(points[1], Vec3(1, 0, 0));
    ExpectNear(points[2], Vec3(0, 0, -1));
    ExpectNear(points[3], Vec3(-1, 0, 0));

    Lines lines;
    const auto record = [&lines](Vec3 from, Vec3 to) { lines.emplace_back(from, to); };
    Geometry::DrawCircle(Vec3(0, 2, 0), 1, Base::kUp, record, 3);
    const std::vector<Vec3> corners = Geometry::GenerateCirclePoints(Vec3(0, 2, 0), 1, Base::kUp, 3);
    EXPECT_EQ(lines, (Lines{{corners[2], corners[1]}, {corners[1], corners[0]}, {corners[0], corners[2]}}));

    // A sphere is three circles: about up, then forward, then right.
    lines.clear();
    Geometry::DrawLineSphere(Vec3(0), 2, record, 8);
    ASSERT_EQ(lines.size(), 24u);
    for (size_t line = 0; line < lines.size(); ++line) {
        const Vec3 axis = line < 8 ? Base::kUp : line < 16 ? Base::kForward : Base::kRight;
        EXPECT_NEAR(glm::dot(lines[line].first, axis), 0, 1e-5f) << line;
        EXPECT_NEAR(glm::length(lines[line].first), 2, 1e-5f) << line;
    }

    Geometry::DrawCircleGizmo(Vec3(0), 1, Base::kWhite, 12);
    EXPECT_EQ(Engine::DebugLines::Count(), 12u);
}

TEST_F(GizmoDrawing, ArrowsTurnTheirFaceTowardsTheNormalWithoutAView) {
    const std::vector<Vec3> arrow = EnhancedGizmos::GetArrowVertices(nullptr, Vec3(0), Vec3(0, 0, 2), Base::kUp);
    ASSERT_EQ(arrow.size(), 8u);
    ExpectNear(arrow[5], Vec3(0, 0, 2));
    for (int base : {4, 6})
        EXPECT_NEAR(arrow[base].z, 1.75f, 1e-5f);
    EXPECT_NEAR(std::min(arrow[4].x, arrow[6].x), -0.25f, 1e-5f);
    EXPECT_NEAR(std::max(arrow[4].x, arrow[6].x), 0.25f, 1e-5f);
    EXPECT_EQ(arrow.front(), arrow.back());
    // The shaft is half as wide as the head, the head no longer than the arrow.
    EXPECT_NEAR(glm::distance(arrow[1], arrow[2]), 0.25f, 1e-5f);
    const std::vector<Vec3> stub = EnhancedGizmos::GetArrowVertices(nullptr, Vec3(0), Vec3(0, 0, 0.2f), Base::kUp, 1);
    EXPECT_NEAR(stub[4].z, 0.1f, 1e-5f);
    EXPECT_NEAR(glm::distance(stub[4], stub[6]), 1, 1e-5f);
}

TEST_F(GizmoDrawing, ShapesThatFaceTheViewAreEmptyWithoutOne) {
    EXPECT_FALSE(EnhancedGizmos::camera());
    EXPECT_FALSE(EnhancedGizmos::view());
    const Engine::Camera* none = EnhancedGizmos::camera().Get();
    EXPECT_EQ(EnhancedGizmos::ViewForward(none, Vec3(1)), Vec3(0));
    EXPECT_EQ(EnhancedGizmos::GetDeformRotation(none, Vec3(1)), Base::Quat(1, 0, 0, 0));
    EXPECT_THAT(EnhancedGizmos::GetViewCircleVertices(none, Vec3(0), 1, 8), testing::IsEmpty());
    EXPECT_THAT(EnhancedGizmos::GetArrowVertices(none, Vec3(0), Vec3(0, 0, 2)), testing::IsEmpty());
    EXPECT_THAT(EnhancedGizmos::GetViewCapsuleVertices(none, Vec3(0), 1, Vec3(2, 0, 0), 1, 8), testing::IsEmpty());
    const std::vector<Vec3> four{Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(1)};
    EXPECT_THAT(EnhancedGizmos::Get2DConvexHullShape(none, four), testing::IsEmpty());
    // Three points are their own hull, seen or not.
    const std::vector<Vec3> three{Vec3(2, 0, 0), Vec3(0), Vec3(0, 1, 0)};
    EXPECT_EQ(EnhancedGizmos::Get2DConvexHullShape(none, three), three);

    // And the entry points draw nothing.
    EnhancedGizmos::DrawFacingArrow(Vec3(0), Vec3(1), 0.5f, Base::kWhite);
    EnhancedGizmos::DrawRect(Base::kWhite, Vec3(0), Base::Quat(1, 0, 0, 0), Base::Vec2(1));
    EXPECT_EQ(Engine::DebugLines::Count(), 0u);
}

TEST_F(GizmoDrawing, CirclesAndCapsulesFaceTheViewCamera) {
    const Engine::Camera& eye = Eye();
    EXPECT_EQ(EnhancedGizmos::ViewForward(&eye, Vec3(0)), Vec3(0, 0, -1));

    // An odd number of sides is rounded up to an even one; a closed circle repeats its first vertex.
    EXPECT_EQ(EnhancedGizmos::GetViewCircleVertices(&eye, Vec3(0), 1, 5, false).size(), 6u);
    const std::vector<Vec3> closed = EnhancedGizmos::GetViewCircleVertices(&eye, Vec3(0), 1, 5);
    ASSERT_EQ(closed.size(), 7u);
    EXPECT_EQ(closed.front(), closed.back());
    for (const Vec3& vertex : closed) {
        EXPECT_NEAR(vertex.z, 0, 1e-5f);
        EXPECT_NEAR(glm::length(vertex), 1, 1e-5f);
    }
    const auto turning = EnhancedGizmos::GetViewCircleVertices(&eye, Vec3(0), 1, 4, false);
    const auto back = EnhancedGizmos::GetViewCircleVertices(&eye, Vec3(0), 1, 4, false, true);
    ExpectNear(turning[0], back[0]);
    ExpectNear(turning[1], back[3]);
    ExpectNear(turning[3], back[1]);
    // Off the camera's axis, the circle turns to face the camera.
    const Vec3 aside(4, 0, 0);
    for (const Vec3& vertex : EnhancedGizmos::GetViewCircleVertices(&eye, aside, 1, 8))
        EXPECT_NEAR(glm::dot(vertex - aside, Base::Normalized(aside - eye.Owner().Position())), 0, 1e-5f);

    // Two circles of four: the hull leaves out the two points between them and comes back to
    // its start.
    const std::vector<Vec3> capsule =
        EnhancedGizmos::GetViewCapsuleVertices(&eye, Vec3(-2, 0, 0), 1, Vec3(2, 0, 0), 1, 1);
    ASSERT_EQ(capsule.size(), 7u);
    EXPECT_EQ(capsule.front(), capsule.back());
    for (const Vec3& vertex : capsule) {
        EXPECT_GT(std::fabs(vertex.x), 1.5f);
        EXPECT_GE(vertex.x, capsule.front().x);
    }
    // Seven sides are eight a circle, of which the outer five are on the hull.
    EXPECT_EQ(EnhancedGizmos::GetViewCapsuleVertices(&eye, Vec3(-2, 0, 0), 1, Vec3(2, 0, 0), 1, 7).size(), 11u);
    EXPECT_THAT(EnhancedGizmos::GetViewArrowVertices(&eye, Vec3(0), Vec3(1)), testing::IsEmpty());

    // Facing the camera, an arrow's flat side is across the line of sight.
    const std::vector<Vec3> arrow = EnhancedGizmos::GetArrowVertices(&eye, Vec3(0), Vec3(2, 0, 0));
    ASSERT_EQ(arrow.size(), 8u);
    for (const Vec3& vertex : arrow)
        EXPECT_NEAR(vertex.z, 0, 1e-5f);
}

}  // namespace
}  // namespace QZR
