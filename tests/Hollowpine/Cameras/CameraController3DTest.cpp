/*
 * Runs the orbiting camera of the Orbit scene through its three ways of following: several
 * objects, one object, or a fixed point. The controller's own object settles on the followed
 * centre, while the camera stands back from it at a distance that pitch and walls change. Movement
 * is eased, so the tests run a few seconds before reading settled values and a single frame where
 * a change must show at once.
 */
#include "Hollowpine/Cameras/CameraController3D.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "Support/Engine/EngineTest.h"

namespace Hollowpine {
namespace {

using Engine::Vec3;

class OrbitTest : public Testing::EngineTest {
protected:
    OrbitTest() {
        Engine::Scene::Load("Orbit");
        RunFrames();
        root = Engine::Scene::Roots().front();
        rig = Engine::Scene::FindFirst<CameraController3D>().Get();
    }

    Engine::SceneObject& Named(std::string_view name) { return *root->Find(name); }

    Engine::SceneObject* root;
    CameraController3D* rig;
};

TEST_F(OrbitTest, KeepsEveryFollowedObjectInViewAroundTheirWeightedCentre) {
    RunSeconds(3);
    // (-3 × 3 + 3 + 0) / 5, and so on: the heavy one pulls the centre towards it.
    EXPECT_NEAR(glm::distance(rig->barycenter(), Vec3(-1.2f, 0.5f, 1.2f)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(rig->Owner().Position(), rig->barycenter()), 0, 1e-3);
    EXPECT_NEAR(rig->CurrentFOV(), 40, 0.01f);
    for (const char* name : {"heavy", "light", "far"}) {
        // Viewport coordinates run from 0 to 1 across the picture, and a positive z lies in front
        // of the camera.
        const Vec3 seen = rig->camera().WorldToViewportPoint(Named(name).Position());
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0) << name;
    }

    // Weights that add up to nothing give the plain mean.
    for (CameraController3D::TransformAnchor& entry : rig->transformAnchors)
        entry.weight = 0;
    // One frame is enough, as the centre itself is not eased.
    RunFrames();
    EXPECT_NEAR(glm::distance(rig->barycenter(), Vec3(0, 0.5f, 2)), 0, 1e-4);
}

TEST_F(OrbitTest, PullsInAtOnceWhenAWallComesBehindAndEasesBackOut) {
    RunSeconds(3);
    const float open = rig->CurrentCameraDistance();
    Engine::SceneObject& anchor = *rig->anchor;
    // Farther than the followed objects are from their centre: nearer scenery stands among them, and is passed over.
    const Vec3 behind = anchor.Position() - rig->camera().Owner().Forward() * 6.f;
    Engine::SceneObject& wall = Named("wall");
    wall.SetPosition(behind);
    // Turned with the camera, so that the wall stands square across the line from the anchor back
    // to it.
    wall.SetRotation(rig->camera().Owner().Rotation());
    RunFrames();
    EXPECT_TRUE(rig->WallHit());
    // The camera stops 0.35 short of the point where the wall was put, at 5.65 from the anchor.
    EXPECT_NEAR(rig->CurrentCameraDistance(), 6 - 0.25f - 0.1f, 0.02f);

    wall.SetPosition({30, 4, 0});
    RunFrames();
    // One frame after the wall has gone, the distance must still be more than 1 short of the open
    // one: going out is eased, unlike coming in.
    EXPECT_LT(rig->CurrentCameraDistance(), open - 1);
    // The clock's scale does not hold the easing.
    Engine::Time::SetScale(0);
    RunSeconds(2);
    EXPECT_NEAR(rig->CurrentCameraDistance(), open, 0.01f);
}

TEST_F(OrbitTest, FollowsOneObjectOrAPointAndWrapsItsAngles) {
    // Framing several, it does not look up from below.
    rig->SetXEulerRotation(20);
    // 20 - 50 would be -30, but is held at 0 here; the same offset at the end of the test, with no
    // objects followed, does reach -30.
    rig->OffsetXEulerRotation(-50);
    EXPECT_EQ(rig->xEulerRotation(), 0);
    rig->SetXEulerRotation(25);

    // Already followed, so the count stays at 3.
    rig->AddTransformAnchor(&Named("heavy"));
    EXPECT_EQ(rig->transformAnchorsCount(), 3);
    // The floor is not among the followed objects, and removing it must leave them alone.
    rig->RemoveTransformAnchor(&Named("floor"));
    rig->RemoveTransformAnchor(&Named("light"));
    rig->RemoveTransformAnchor(&Named("far"));
    EXPECT_FALSE(rig->focus());
    RunSeconds(3);
    EXPECT_NEAR(glm::distance(rig->Owner().Position(), Named("heavy").Position()), 0, 1e-3);
    EXPECT_NEAR(rig->CurrentFOV(), 45, 0.01f);

    rig->RemoveTransformAnchor(&Named("heavy"));
    // The world point takes over once no object is left to follow.
    rig->SetWorldAnchor({1, 2, 3});
    RunSeconds(3);
    EXPECT_NEAR(glm::distance(rig->Owner().Position(), Vec3(1, 2, 3)), 0, 1e-3);

    // A single turn is added or taken away: -400 becomes -40, not 320.
    const std::pair<float, float> yaws[] = {{370, 10}, {-30, 330}, {-400, -40}, {200, 200}};
    for (const auto& [given, kept] : yaws) {
        rig->SetYEulerRotation(given);
        EXPECT_EQ(rig->yEulerRotation(), kept) << given;
    }
    // Pitch 90, 45 and 0 with the straight curve: the distances between 8 and 12.
    for (const auto& [pitch, distance] : {std::pair(90.f, 12.f), {45.f, 10.f}, {-10.f, 8.f}}) {
        // 45 is half of 90, so it gives the middle of 8 and 12; -10 is below the range and stays
        // at 8.
        rig->SetXEulerRotation(pitch);
        EXPECT_NEAR(rig->GetCameraDistance(), distance, 1e-4) << pitch;
    }
    rig->SetXEulerRotation(20);
    rig->OffsetXEulerRotation(-50);
    EXPECT_EQ(rig->xEulerRotation(), -30);
}

}  // namespace
}  // namespace Hollowpine
