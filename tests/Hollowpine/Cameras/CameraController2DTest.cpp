#include "Hollowpine/Cameras/CameraController2D.h"

#include "Base/Maths.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "Hollowpine/Cameras/CameraConstraint2D.h"
#include "Hollowpine/Cameras/VirtualCamera2D.h"
#include "Hollowpine/Extensions/CameraExtensions.h"
#include "Hollowpine/Geometry/BezierCurve.h"
#include "Support/Engine/EngineTest.h"

namespace Hollowpine {
namespace {

using Base::Vec2;
using Base::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

// How far the camera's view reaches past the room of the Camera2D scene, 24 wide and 40 high about the origin.
float PastTheRoom(const CameraController2D& controller) {
    const Vec3 at = controller.Owner().Position();
    const Vec2 half = GetFrustumSizeAtDistance(const_cast<CameraController2D&>(controller).camera(), -at.z) / 2.f;
    return std::max({at.x + half.x - 12, -12 - (at.x - half.x), at.y + half.y - 20, -20 - (at.y - half.y), 0.f});
}

class Camera2DTest : public Testing::EngineTest {
protected:
    Engine::SceneObject& Named(std::string_view name) { return *Engine::Scene::Roots().front()->Find(name); }
    template <class T>
    T& Part(std::string_view name) {
        return *Named(name).Get<T>();
    }
};

// Two cameras, three seconds apart in blend: the near one follows the ball, the far one stands still.
class BlendTest : public Camera2DTest {
protected:
    BlendTest() {
        Build(R"(<Object>
  <Object name="ball" offset="4 2 0"/>
  <FixedVirtualCamera2D name="far" offset="-10 5 0" priority="1" FOV="30" distanceCalculation="Simple"
                        cameraDistance="40" blendCurve="linear 0:0 2:1"/>
  <VirtualCamera2D name="near" priority="2" FOV="50" transformAnchors="ball" distanceCalculation="Simple"
                   defaultCameraDistance="20" anchorLimits="1 1" blendCurve="0:0 0.5:1"/>
  <CameraController2D name="rig" with="Camera" virtualCameras="far, near"/>
</Object>)");
        RunSeconds(2);
        rig = &Part<CameraController2D>("rig");
        far = &Part<FixedVirtualCamera2D>("far");
        near = &Part<VirtualCamera2D>("near");
    }

    CameraController2D* rig;
    FixedVirtualCamera2D* far;
    VirtualCamera2D* near;
};

TEST_F(BlendTest, FollowsTheHighestPriorityAndBlendsAlongTheChosenCamerasCurve) {
    EXPECT_EQ(rig->currentVirtualCamera(), near);
    ExpectNear(rig->Owner().Position(), {4, 2, -20}, 1e-3f);
    EXPECT_FLOAT_EQ(rig->camera().fieldOfView, 50);

    // Dropping the near one blends to the far one along the far one's straight two seconds.
    const Vec3 from = rig->virtualTargetPoint();
    rig->RemoveVirtualCamera(near);
    EXPECT_EQ(rig->currentVirtualCamera(), far);
    // The field of view closes in from wherever it stands at each step.
    RunFrames(6);
    EXPECT_GT(rig->camera().fieldOfView, 30.5f);
    EXPECT_LT(rig->camera().fieldOfView, 49.5f);
    RunSeconds(1 - 6 * kFrame);
    EXPECT_TRUE(rig->isBlending());
    const float k = far->blendCurve().Evaluate(1 + float(kFrame));
    ExpectNear(rig->Owner().Position(), Base::Lerp(from, Vec3(-10, 5, -40), k), 0.05f);
    RunSeconds(1.05);
    EXPECT_FALSE(rig->isBlending());
    EXPECT_EQ(rig->Owner().Position(), Vec3(-10, 5, -40));
    EXPECT_FLOAT_EQ(rig->camera().fieldOfView, 30);

    // Back to the near one, in its half second, and then along with the ball.
    rig->AddVirtualCamera(near);
    RunSeconds(0.25);
    EXPECT_TRUE(rig->isBlending());
    RunSeconds(0.3);
    EXPECT_FALSE(rig->isBlending());
    // 2 to the right of its drag frame and 1 below it: the camera moves twice as far, running ahead of it.
    Named("ball").SetPosition({7, -1, 0});
    RunSeconds(2);
    ExpectNear(rig->Owner().Position(), {4 + 4, 2 - 2, -20}, 0.01f);
}

TEST_F(BlendTest, ChoosesByPriorityOnlyWhenTheListChanges) {
    int added = 0;
    const auto count = [&](CameraController2D&, VirtualCamera&) { ++added; };
    Camera2DEvents::OnVirtualCameraAdded.Add(nullptr, count);

    rig->AddVirtualCamera(near);  // already listed
    EXPECT_EQ(added, 0);
    // A raised priority waits for the next choice; of equal ones the first listed wins.
    far->SetPriority(2);
    RunFrames();
    EXPECT_EQ(rig->currentVirtualCamera(), near);
    rig->RemoveVirtualCamera(near);
    rig->AddVirtualCamera(near);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(rig->currentVirtualCamera(), far);

    // A negative priority is never chosen, and without a camera the controller keeps its place.
    rig->RemoveVirtualCamera(near);
    far->SetPriority(-1);
    rig->RemoveVirtualCamera(far);
    rig->AddVirtualCamera(far);
    EXPECT_EQ(rig->currentVirtualCamera(), nullptr);
    RunFrames();
    const Vec3 kept = rig->Owner().Position();
    EXPECT_EQ(kept, Vec3(-10, 5, -40));
    RunSeconds(1);
    EXPECT_EQ(rig->Owner().Position(), kept);
}

TEST_F(BlendTest, RemovingTheLastCameraSnapsOntoItAndLeavesNone) {
    rig->RemoveVirtualCamera(near);
    RunSeconds(0.5);
    EXPECT_TRUE(rig->isBlending());
    rig->RemoveVirtualCamera(far);
    EXPECT_FALSE(rig->isBlending());
    EXPECT_EQ(rig->currentVirtualCamera(), nullptr);
    ExpectNear(rig->virtualTargetPoint(), {-10, 5, -40});
    EXPECT_FLOAT_EQ(rig->camera().fieldOfView, 30);
}

TEST_F(BlendTest, ACameraDestroyedDuringItsBlendEndsTheBlendWhereItStands) {
    rig->RemoveVirtualCamera(near);
    RunSeconds(0.5);
    Named("far").Destroy();
    RunFrames(2);
    EXPECT_FALSE(rig->isBlending());
    const Vec3 stopped = rig->Owner().Position();
    RunSeconds(1);
    EXPECT_EQ(rig->Owner().Position(), stopped);
    // The one left is chosen at the next change of the list.
    rig->AddVirtualCamera(near);
    EXPECT_EQ(rig->currentVirtualCamera(), near);
}

TEST_F(BlendTest, ABlendStoppedWithItsObjectLeavesTheControllerFollowing) {
    rig->RemoveVirtualCamera(near);
    RunSeconds(0.5);
    rig->Owner().SetActive(false);
    RunFrames();
    rig->Owner().SetActive(true);
    RunFrames();
    EXPECT_FALSE(rig->isBlending());
    far->SetPosition({-8, 6, 0});
    RunFrames();
    ExpectNear(rig->Owner().Position(), {-8, 6, -40});
}

TEST_F(BlendTest, AConstraintBlendsInAndOutAlongItsCurves) {
    CameraPath2D& path = *Build(R"(<Hollowpine.BezierCurve with="CameraPath2D" curvePoints="-50 0 0, 50 0 0"
                                               blendInCurve="linear 0:0 1:1" blendOutCurve="linear 0:1 1:0"/>)")
                              .Get<CameraPath2D>();
    CameraPath2D& other =
        *Build(R"(<Hollowpine.BezierCurve with="CameraPath2D" curvePoints="0 -50 0, 0 50 0"/>)").Get<CameraPath2D>();
    int set = 0, removed = 0;
    Camera2DEvents::OnCameraConstraint2DSet.Add(nullptr, [&](CameraController2D&, CameraConstraint2D&) { ++set; });
    Camera2DEvents::OnCameraConstraint2DRemoved.Add(nullptr,
                                                    [&](CameraController2D&, CameraConstraint2D&) { ++removed; });

    // Without a constraint, taking it away does nothing.
    rig->RemoveConstraint();
    EXPECT_EQ(removed, 0);

    rig->SetConstraint(&path);
    rig->SetConstraint(&path);  // ignored while it is not blending out
    EXPECT_EQ(set, 1);
    RunSeconds(0.5);
    EXPECT_TRUE(rig->isBlendingConstraint());
    EXPECT_GT(rig->Owner().Position().y, 0.1f);
    EXPECT_LT(rig->Owner().Position().y, 1.9f);
    RunSeconds(3);
    EXPECT_FALSE(rig->isBlendingConstraint());
    ExpectNear(rig->Owner().Position(), {4, 0, -20}, 1e-3f);

    rig->RemoveConstraint(&other);  // not the active one
    EXPECT_EQ(removed, 0);
    rig->RemoveConstraint(&path);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(rig->isBlendingOutConstraint());
    RunSeconds(0.5);
    EXPECT_EQ(rig->activeConstraint(), &path);
    RunSeconds(0.6);
    EXPECT_EQ(rig->activeConstraint(), nullptr);
    ExpectNear(rig->Owner().Position(), {4, 2, -20}, 1e-3f);

    // A constraint destroyed while it blends in ends the blend, and the camera goes on without it.
    rig->SetConstraint(&other);
    RunSeconds(0.3);
    other.Owner().Destroy();
    RunFrames(2);
    EXPECT_FALSE(rig->isBlendingConstraint());
    RunFrames();
    ExpectNear(rig->Owner().Position(), {4, 2, -20}, 1e-3f);
}

TEST_F(Camera2DTest, VirtualCamerasFindTheirDistanceFromTheWidthOrHeightTheyShow) {
    // Without a controller, the preview's 16:9; with the default field of view of 40.
    const float solo = 24.7273f, width42 = 32.4545f, height24 = 32.9697f;
    struct Case {
        const char* mode;
        float apart;
        float distance;
    };
    const Case cases[] = {
        {"FrustumWidth", 0, solo},     {"FrustumHeight", 0, solo},
        {"FrustumWidth", 10, solo},    {"FrustumWidth", 24, (solo + width42) / 2},
        {"FrustumWidth", 40, width42}, {"FrustumHeight", 40, height24},
    };
    for (const Case& each : cases) {
        Engine::SceneObject& root = Build(fmt::format(R"(<Object>
  <Object name="a" offset="0 0 0"/><Object name="b" offset="{} 0 0"/>
  <VirtualCamera2D name="eye" distanceCalculation="{}" transformAnchors="{}"/>
</Object>)",
                                                      each.apart, each.mode, each.apart == 0 ? "a" : "a, b"));
        RunSeconds(2);
        EXPECT_NEAR(root.Find("eye")->Get<VirtualCamera2D>()->currentCameraDistance(), each.distance, 1e-3f)
            << each.mode << " " << each.apart;
        root.DestroyImmediately();
    }

    // A still camera on a 16:9 screen.
    Engine::Screen::SetSize(1600, 900);
    Build(R"(<Object><FixedVirtualCamera2D name="still" offset="3 4 0"/>
                <CameraController2D name="rig" with="Camera" virtualCameras="still"/></Object>)");
    RunFrames();
    FixedVirtualCamera2D& still = Part<FixedVirtualCamera2D>("still");
    CameraController2D& rig = Part<CameraController2D>("rig");
    for (const auto& [mode, z] : {std::pair(VirtualCamera::DistanceCalculation::FrustumWidth, -30.9091f),
                                  {VirtualCamera::DistanceCalculation::FrustumHeight, -27.4748f},
                                  {VirtualCamera::DistanceCalculation::Simple, -32.f}}) {
        still.distanceCalculation = mode;
        ExpectNear(still.GetControllerAnchor(rig), {3, 4, z}, 1e-3f);
    }
}

TEST_F(Camera2DTest, SettersKeepTheirRules) {
    VirtualCamera2D& eye = Spawn<VirtualCamera2D>();
    eye.SetRatioPreview({0, 0});
    EXPECT_EQ(eye.ratioPreview(), Vec2(1, 1));
    eye.SetAnchorsMinFrame({40, 5});
    EXPECT_EQ(eye.anchorsMinFrame(), Vec2(32, 5));
    eye.SetAnchorsMaxFrame({10, 30});
    EXPECT_EQ(eye.anchorsMaxFrame(), Vec2(32, 30));
    eye.SetAnchorsEdgeOffset({-1, 3});
    EXPECT_EQ(eye.anchorsEdgeOffset(), Vec2(0, 3));
    eye.SetDefaultFrustumWidth(50);
    EXPECT_EQ(eye.defaultFrustumWidth(), 42);
    eye.SetMaxCameraDistance(10);
    EXPECT_EQ(eye.maxCameraDistance(), 24);
    eye.SetAnchorLimits({-1, 2});
    EXPECT_EQ(eye.anchorLimits(), Vec2(0, 1));
}

TEST_F(Camera2DTest, OneTargetDragsItsFrameAndRunsAhead) {
    Build(R"(<Object><Object name="ball"/>
                <VirtualCamera2D name="eye" transformAnchors="ball" anchorLimits="1 1" followLerpEnabled="false"/>
              </Object>)");
    RunFrames();
    VirtualCamera2D& eye = Part<VirtualCamera2D>("eye");
    // 3 to the right of the frame's centre, with a frame 2 wide: 2 out of it.
    Named("ball").SetPosition({3, 0, 0});
    RunFrames();
    EXPECT_EQ(eye.targetPoint(), Vec2(4, 0));
    EXPECT_EQ(eye.targetPointOffset(), Vec2(2, 0));
    EXPECT_EQ(eye.currentTargetPoint(), Vec2(4, 0));
    EXPECT_EQ(Vec2(eye.Position()), Vec2(4, 0));

    eye.ResetTargetPointOffset(VirtualCamera2D::SnapAlign::Right);
    const Vec2 centre = eye.targetPoint() - eye.targetPointOffset();
    EXPECT_FLOAT_EQ(eye.barycenter().x - centre.x, 1);
    EXPECT_FLOAT_EQ(centre.y, 2 - 2);  // the frame's height is where it was
    eye.ResetTargetPoint({0, 1});
    EXPECT_EQ(eye.targetPoint(), Vec2(3, 1));
    EXPECT_EQ(eye.targetPoint() - eye.targetPointOffset(), centre);
}

// The framed point at (3.5, 5.5) in a drag frame 2 wide and 4 high centred on (3, 5): where each alignment puts the
// frame's centre.
TEST_F(Camera2DTest, EveryAlignmentPutsTheFramedPointOnItsEdgeOrCorner) {
    using enum VirtualCamera2D::SnapAlign;
    const std::pair<VirtualCamera2D::SnapAlign, Vec2> cases[] = {
        {Center, {3.5f, 5.5f}},      {Vertical, {3.5f, 5}},       {Horizontal, {3, 5.5f}},
        {Left, {4.5f, 5}},           {Right, {2.5f, 5}},          {Top, {3, 3.5f}},
        {Bottom, {3, 7.5f}},         {BottomLeft, {4.5f, 7.5f}},  {MiddleLeft, {4.5f, 5.5f}},
        {TopLeft, {4.5f, 3.5f}},     {MiddleTop, {3.5f, 3.5f}},   {TopRight, {2.5f, 3.5f}},
        {MiddleRight, {2.5f, 5.5f}}, {BottomRight, {2.5f, 7.5f}}, {MiddleBottom, {3.5f, 7.5f}},
    };
    for (const auto& [align, centre] : cases) {
        Engine::SceneObject& root = Build(R"(<Object><Object name="ball" offset="3 5 0"/>
                <VirtualCamera2D name="eye" transformAnchors="ball" anchorLimits="1 1" followLerpEnabled="false"/>
              </Object>)");
        RunFrames();
        VirtualCamera2D& eye = *root.Find("eye")->Get<VirtualCamera2D>();
        eye.ResetTargetPointOffset(Center);
        root.Find("ball")->SetPosition({3.5f, 5.5f, 0});
        RunFrames();
        ASSERT_EQ(eye.targetPoint() - eye.targetPointOffset(), Vec2(3, 5));
        eye.ResetTargetPointOffset(align);
        const Vec2 moved = eye.targetPoint() - eye.targetPointOffset();
        EXPECT_EQ(moved, centre) << int(align) << ": " << moved.x << " " << moved.y;
        root.DestroyImmediately();
    }
}

TEST_F(Camera2DTest, ConfinerKeepsTheViewInTheRoomThroughABlend) {
    Engine::Scene::Load("Camera2D");
    RunFrames();
    CameraController2D& rig = Part<CameraController2D>("rig");
    RunSeconds(2);
    EXPECT_EQ(rig.currentVirtualCamera(), &Part<VirtualCamera2D>("follow"));
    // The runner stands low in the room: the view rests on the room's floor, above the runner.
    EXPECT_NEAR(PastTheRoom(rig), 0, 1e-3f);
    const Vec3 low = rig.Owner().Position();
    EXPECT_NEAR(low.y - GetFrustumSizeAtDistance(rig.camera(), -low.z).y / 2, -20, 1e-3f);
    EXPECT_NEAR(low.x, -6, 1e-3f);

    // To the wide camera, which would look out over the top: the view goes up to the ceiling and no further.
    rig.RemoveVirtualCamera(&Part<VirtualCamera2D>("follow"));
    float worst = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        worst = std::max(worst, PastTheRoom(rig));
    }
    EXPECT_LT(worst, 0.05f);
    const Vec3 high = rig.Owner().Position();
    EXPECT_NEAR(high.y + GetFrustumSizeAtDistance(rig.camera(), -high.z).y / 2, 20, 1e-3f);
    EXPECT_NEAR(high.x, 0, 1e-3f);
}

TEST_F(Camera2DTest, ConfinerCastsCornersBackAlongTheirWayToTheCamera) {
    Engine::Scene::Load("Camera2D");
    RunFrames();
    CameraController2D& rig = Part<CameraController2D>("rig");
    CameraConfiner2D& confiner = Part<CameraConfiner2D>("confiner");
    confiner.snapMethod = CameraConfiner2D::SnapMethod::Cast;
    RunSeconds(3);
    // Both lower corners stick out below the floor by the same amount: each comes back along its line to the
    // camera, and the camera moves by the mean.
    const Vec3 at = rig.Owner().Position();
    EXPECT_NEAR(at.y - GetFrustumSizeAtDistance(rig.camera(), -at.z).y / 2, -20, 0.01f);

    // A view wholly inside the room is left as it is.
    rig.RemoveVirtualCamera(&Part<VirtualCamera2D>("follow"));
    Part<FixedVirtualCamera2D>("wide").SetPosition({0, 0, 0});
    RunSeconds(3);
    ExpectNear(rig.Owner().Position(), rig.virtualTargetPoint());
    EXPECT_NEAR(rig.Owner().Position().x, 0, 1e-4f);
}

TEST_F(Camera2DTest, PathHoldsTheCameraOnItsLine) {
    Build(R"(<Object>
  <Hollowpine.BezierCurve name="line" with="CameraPath2D" curvePoints="-10 0 0, 10 0 0"/>
  <FixedVirtualCamera2D name="still" offset="3 5 0" distanceCalculation="Simple" cameraDistance="24"/>
  <CameraController2D name="rig" with="Camera" virtualCameras="still" constraint="line"/>
</Object>)");
    RunSeconds(3);
    CameraController2D& rig = Part<CameraController2D>("rig");
    ExpectNear(rig.Owner().Position(), {3, 0, -24}, 1e-3f);

    // Held where the path crosses the camera's upright line, and where it does not cross it, on that line at depth 0.
    Engine::SceneObject& rising = Build(R"(<Hollowpine.BezierCurve with="CameraPath2D" curveMode="Unconstrained"
                                                curvePoints="-10 0 0, 10 4 0"/>)");
    rig.SetConstraint(rising.Get<CameraPath2D>());
    RunSeconds(3);
    ExpectNear(rig.Owner().Position(), {3, 2.6f, -24}, 1e-3f);
    Part<FixedVirtualCamera2D>("still").SetPosition({15, 5, 0});
    RunSeconds(3);
    ExpectNear(rig.Owner().Position(), {15, 5, -24}, 1e-3f);
}

}  // namespace
}  // namespace Hollowpine
