#include "Hollowpine/Characters/BaseCharacterController3D.h"

#include "Base/Geometry.h"
#include "Engine/Scene/Scene.h"
#include "Support/Engine/EngineTest.h"

namespace Hollowpine {
namespace {

using Engine::Vec3;

// The course of the character scene: a floor at y = 0, a step 0.2 high, a wall whose face is at x = 4, a slope of 70
// degrees and a crate.
class CapsuleCharacterTest : public Testing::EngineTest {
protected:
    CapsuleCharacterTest() {
        Engine::Scene::Load("Characters");
        RunFrames();
        walker = Engine::Scene::FindFirst<BaseCharacterController3D>().Get();
    }

    // Puts the walker at `start` and runs with `velocity`: the places it went through, a frame apart.
    std::vector<Vec3> Walk(Vec3 start, Vec3 velocity, int frames) {
        walker->Owner().SetPosition(start);
        walker->SetVelocity(velocity);
        std::vector<Vec3> path;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            path.push_back(walker->Owner().Position());
        }
        return path;
    }

    BaseCharacterController3D* walker;
};

TEST_F(CapsuleCharacterTest, StandsAndSnapsOnTheGroundAndWalksOverAStep) {
    // Let go 0.05 above the floor, it is snapped down onto it, short of it by the contact offset.
    const Vec3 standing = Walk({-6, 0.05f, -1}, Vec3(0), 2).back();
    EXPECT_TRUE(walker->IsGroundedNow());
    EXPECT_NEAR(standing.y, 0.01f, 2e-3);
    EXPECT_NEAR(standing.x, -6, 1e-4);

    // Walking keeps its height on the floor, then climbs the step and comes down off it again.
    const std::vector<Vec3> path = Walk({-6, 0.01f, -3.5f}, {2, -1, 0}, 200);
    float highest = 0;
    for (const Vec3& place : path)
        highest = std::max(highest, place.y);
    EXPECT_NEAR(highest, 0.21f, 0.02f);
    EXPECT_NEAR(path.back().y, 0.01f, 2e-3);
    EXPECT_GT(path[30].x, -5);
}

TEST_F(CapsuleCharacterTest, PushedStraightDownItStandsStillOnLevelTurnedAndBarelyTiltedFloors) {
    // The world's normals of such floors are a few millionths off the vertical, which is no slope to slide on.
    struct Floor {
        const char* name;
        Vec3 angles;
    };
    Engine::SceneObject& floor = *Engine::Scene::Roots().front()->Find("floor");
    for (const Floor& each : {Floor{"level", Vec3(0)}, Floor{"turned 30 degrees", {0, 30, 0}},
                              Floor{"tilted 0.001 degrees", {0.001f, 0, 0.001f}}}) {
        SCOPED_TRACE(each.name);
        floor.SetRotation(Base::FromEuler(each.angles));
        const Vec3 start{-1, 0.01f, -1};
        float farthest = 0;
        for (const Vec3& place : Walk(start, {0, -4, 0}, 600))
            farthest = std::max(farthest, glm::length(Engine::Vec2(place.x - start.x, place.z - start.z)));
        EXPECT_LT(farthest, 1e-3f);
    }
}

TEST_F(CapsuleCharacterTest, SlidesAlongAWallAndDownASlopeTooSteepToClimb) {
    // Into the wall at 45 degrees: stopped at the wall, going on along it.
    const std::vector<Vec3> along = Walk({2, 0.01f, -3}, {3, 0, 3}, 90);
    EXPECT_NEAR(along.back().x, 3.49f, 0.01f);
    EXPECT_GT(along.back().z, 0);
    EXPECT_NEAR(along.back().y, 0.01f, 2e-3);

    // Walking at the slope, it stops at its foot and never climbs it.
    const std::vector<Vec3> climb = Walk({-2, 0.01f, 3.5f}, {-3, -1, 0}, 90);
    for (const Vec3& place : climb)
        EXPECT_LT(place.y, 0.05f);
    EXPECT_NEAR(climb.back().x, climb[80].x, 1e-3);

    // Falling onto it, it slides down and away from it to the floor.
    const std::vector<Vec3> slide = Walk({-5, 3, 3.5f}, {0, -4, 0}, 120);
    EXPECT_NEAR(slide.back().y, 0.01f, 2e-3);
    EXPECT_GT(slide.back().x, -4.9f);
}

TEST_F(CapsuleCharacterTest, IsPushedOutOfABoxMovedIntoItAndRepeatsItsPath) {
    Walk({0, 0.01f, 2}, Vec3(0), 2);
    Engine::SceneObject& crate = *Engine::Scene::Roots().front()->Find("crate");
    // Half a unit into the capsule's side.
    crate.SetPosition({0, 0.5f, 2.9f});
    const Vec3 pushed = Walk({0, 0.01f, 2}, Vec3(0), 3).back();
    EXPECT_NEAR(pushed.z, 2.9f - 0.5f - 0.5f - 0.01f, 0.02f);
    EXPECT_NEAR(pushed.x, 0, 0.01f);

    crate.SetPosition({0, 0.5f, 3.5f});
    const std::vector<Vec3> first = Walk({-6, 0.01f, -2}, {2.5f, -3, 1}, 120);
    const std::vector<Vec3> second = Walk({-6, 0.01f, -2}, {2.5f, -3, 1}, 120);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace Hollowpine
