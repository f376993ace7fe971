#include "Hollowpine/Characters/CharacterController3D.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Engine/EngineTest.h"

namespace Hollowpine {
namespace {

using Engine::Vec3;

// The sphere character of the character scene: one sphere of radius 0.5 whose centre is 0.5 above its object.
class SphereCharacterTest : public Testing::EngineTest {
protected:
    SphereCharacterTest() {
        Engine::Scene::Load("Characters");
        RunFrames();
        roller = Engine::Scene::FindFirst<CharacterController3D>().Get();
    }

    std::vector<Vec3> Roll(Vec3 start, Vec3 velocity, int frames) {
        roller->MoveTo(start);
        roller->SetVelocity(velocity);
        std::vector<Vec3> path;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            path.push_back(roller->Owner().Position());
        }
        return path;
    }

    CharacterController3D* roller;
};

TEST_F(SphereCharacterTest, StandsWalksAndSlidesAlongAWall) {
    // 0.1 above the floor: lowered to keep the wall spacing above it.
    const Vec3 standing = Roll({-6, 0.1f, 0}, Vec3(0), 3).back();
    EXPECT_TRUE(roller->isGrounded());
    EXPECT_NEAR(standing.y, 0.02f, 2e-3);

    const std::vector<Vec3> walk = Roll({-6, 0.02f, 0}, {2, 0, 0}, 30);
    EXPECT_NEAR(walk.back().x, -6 + 2 * 29 / 60.f, 0.05f);
    EXPECT_NEAR(walk.back().y, 0.02f, 2e-3);
    // A step's travel and fall are its velocity and gravity over its time; the pose that it works out is applied at
    // the start of the next.
    EXPECT_NEAR(roller->frameVelocity().x, 2 / 60.f, 1e-5);
    EXPECT_NEAR(roller->frameGravityForce(), -9.81f / 60, 1e-5);
    EXPECT_NEAR(roller->lastFrameIteration().position.x, walk.back().x + 2 / 60.f, 1e-4);

    // At 45 degrees into the wall: it ends against it, the spacing off it, still going along it.
    const std::vector<Vec3> along = Roll({2, 0.02f, -3}, {3, 0, 3}, 60);
    EXPECT_NEAR(along.back().x, 4 - 0.5f - 0.02f, 0.01f);
    EXPECT_GT(along.back().z, along[40].z);
}

TEST_F(SphereCharacterTest, FallsAndSlidesDownASlopeTooSteepToStandOn) {
    const std::vector<Vec3> slide = Roll({-5, 3, 3.5f}, Vec3(0), 180);
    EXPECT_TRUE(roller->isGrounded());
    EXPECT_NEAR(slide.back().y, 0.02f, 5e-3);
    // It came down along the slope, away from it.
    EXPECT_GT(slide.back().x, -4.9f);
}

TEST_F(SphereCharacterTest, IsPushedOutOfABoxMovedIntoItAndRepeatsItsPath) {
    Roll({0, 0.02f, 2}, Vec3(0), 2);
    Engine::SceneObject& crate = *Engine::Scene::Roots().front()->Find("crate");
    crate.SetPosition({0, 0.5f, 2.8f});
    const Vec3 pushed = Roll({0, 0.02f, 2}, Vec3(0), 4).back();
    EXPECT_LT(pushed.z, 2.8f - 0.5f - 0.5f + 1e-3f);

    crate.SetPosition({0, 0.5f, 3.5f});
    const std::vector<Vec3> first = Roll({-6, 0.02f, -2}, {2.5f, 0, 1}, 120);
    const std::vector<Vec3> second = Roll({-6, 0.02f, -2}, {2.5f, 0, 1}, 120);
    EXPECT_EQ(first, second);
}

// A script that keeps pressing it into a wall while the game is paused: it has no time to move in, and stays put.
TEST_F(SphereCharacterTest, PressedIntoAWallOnAPausedClockItStaysWhereItIs) {
    Roll({2, 0.02f, -3}, {3, 0, 3}, 60);
    Engine::Time::SetScale(0);
    // The move worked out in the last frame is still taken in the first.
    RunFrames();
    const Vec3 resting = roller->Owner().Position();
    for (int frame = 0; frame < 3; ++frame) {
        roller->SetVelocity({3, 0, 3});
        RunFrames();
        for (const auto& iteration : roller->FrameIterations())
            EXPECT_TRUE(std::isfinite(glm::length(iteration.velocity)) &&
                        std::isfinite(glm::length(iteration.position)));
    }
    const Vec3 paused = roller->Owner().Position();
    EXPECT_NEAR(glm::distance(paused, resting), 0, 1e-4f) << paused.x << " " << paused.y << " " << paused.z;
}

// Overlapping a box's edge from the diagonal: the push is divided, axis by axis, by how much of the way out lies
// along that axis, so it is the whole depth along both of them.
TEST_F(SphereCharacterTest, APushOutOfAnEdgeIsTheDepthAlongEachAxisOfTheWayOut) {
    Build(R"(<BoxCollider offset="1 1 -20" layer="1"/>)");
    const Vec3 at(0.2f, 0.2f, -20);
    const float depth = 0.5f + 0.02f - std::sqrt(0.18f);
    const Vec3 push = roller->GetOutOfOverlappingGeometryVector({at - Vec3(0, 0.5f, 0), {1, 0, 0, 0}, Vec3(0)});
    EXPECT_NEAR(glm::distance(push, Vec3(-depth, -depth, 0)), 0, 1e-3f) << push.x << " " << push.y << " " << push.z;
}

TEST_F(SphereCharacterTest, WithoutSpheresItNeverStartsAndIgnoresItsDriver) {
    Testing::ExpectError("Collision spheres list of character Lonely is empty");
    auto& lonely = Engine::SceneObject::Create("Lonely").Add<CharacterController3D>();
    lonely.SetVelocity({1, 0, 0});
    lonely.SetVector2InputVelocity({1, 0});
    lonely.MoveTo({5, 5, 5});
    RunFrames(3);
    EXPECT_EQ(lonely.Owner().Position(), Vec3(0));
}

}  // namespace
}  // namespace Hollowpine
