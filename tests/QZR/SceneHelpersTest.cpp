/*
 * Checks the helpers for trees of objects, rectangles, cameras and the mouse. Each test starts
 * from the same small tree, in which B and the X below it carry a tag and C is inactive, so that
 * search order and the treatment of inactive branches can be seen. The camera tests set the screen
 * size first, because fields of view, fit distances and mouse positions follow from its aspect.
 */
#include "Base/Text.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Hollowpine/Extensions/CameraExtensions.h"
#include "Hollowpine/Extensions/SceneObjectExtensions.h"
#include "Hollowpine/Maths/EnhancedMath.h"
#include "QZR/Extensions/GameObjectExtensions.h"
#include "QZR/Extensions/RectTransformExtensions.h"
#include "QZR/Extensions/TransformExtensions.h"
#include "Support/Engine/EngineTest.h"

namespace QZR {
namespace {

using Engine::SceneObject;

class SceneHelpers : public Testing::EngineTest {
protected:
    SceneObject& root = Build(R"(
        <Object name="A">
          <Object name="B" tag="t"><Object name="X" tag="t"/></Object>
          <Object name="C" active="false"><Object name="X"/></Object>
          <Object name="D"/>
        </Object>)");
};

TEST_F(SceneHelpers, SearchTheTreeInTheirOwnOrders) {
    // Both objects called X are equally deep. The one expected is under C, the later child,
    // although C is inactive.
    EXPECT_EQ(HierarchyPath(GameObjectExtensions::Find("X")), "/A/C/X");
    // A search without a result gives null, whose path is empty.
    EXPECT_EQ(HierarchyPath(FindRecursive(root, "Y")), "");
    const auto path = [](const auto& object) { return HierarchyPath(object, false); };
    // Parents come before their children, and the path is written without the leading slash.
    EXPECT_EQ(Base::Join(GameObjectExtensions::FindObjectsWithTagAll("t"), " ", path), "A/B A/B/X");
}

TEST_F(SceneHelpers, ChangeOnlyTheChildrenThatTheyShould) {
    Hollowpine::SetLayer(root, 8, true);
    // Layer 8 is bit 1 << 8 = 256 in the mask. The X below the inactive C keeps layer 0.
    EXPECT_TRUE(GameObjectExtensions::IsInLayerMask(*root.Find("B/X"), 256));
    EXPECT_EQ(root.Find("C/X")->Layer(), 0);

    // Keeps the first child. The count is taken after a frame here, but at once after the
    // immediate variant below.
    DestroyAllChildren(root, 1);
    RunFrames();
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.Child(0).Name(), "B");
    Hollowpine::DestroyImmediateAllChildren(root);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneHelpers, MeasureEdgesInward) {
    root.Add<Engine::RectTransform>().SetSizeDelta({100, 200});
    auto& rect = root.Child(0).Add<Engine::RectTransform>();
    SetLeft(rect, 1);
    SetRight(rect, 2);
    SetTop(rect, 10);
    SetBottom(rect, 20);
    // Distances from the right and the top count inward, so they are stored as negative offsets.
    EXPECT_EQ(rect.OffsetMax(), Base::Vec2(-2, -10));
    // The parent's 200 less 10 at the top and 20 at the bottom.
    EXPECT_EQ(GetHeight(rect), 170);
    // Sets what is added to the parent's width, so the size becomes 100 + 10 = 110.
    SetWidth(rect, 10);
    EXPECT_EQ(rect.Size(), Base::Vec2(110, 170));
}

TEST_F(SceneHelpers, BoundWhatIsDrawnAsACameraSeesIt) {
    auto& thing = Build(R"(
        <Object offset="0 0 10">
          <MeshRenderer mesh="Cube" offset="3 0 0"/>
          <SpriteRenderer size="2 4"/>
          <MeshRenderer mesh="Cube" offset="50 0 0" active="false"/>
        </Object>)");
    // The cube spans x from 2.5 to 3.5 and the sprite from -1 to 1, together -1 to 3.5; seen from
    // x = 1 that is -2 to 2.5. The sprite gives the height, the cube's front the depth of 9.5, and
    // the inactive cube at 50 is left out.
    const auto corners = GameObjectExtensions::GetWorldCorners(thing, Build(R"(<Object offset="1 0 0"/>)"));
    EXPECT_EQ(corners[0], Base::Vec3(-2, -2, 9.5f));
    EXPECT_EQ(corners[2], Base::Vec3(2.5f, 2, 9.5f));
}

TEST_F(SceneHelpers, FollowTheMouseOnTheCamerasNearPlane) {
    // An aspect of 2. With a vertical field of 90 degrees, half the height at distance 1 is 1 and
    // half the width is 2, so the horizontal field is 2 * atan(2) = 126.87 degrees.
    Engine::Screen::SetSize(200, 100);
    const auto& camera = *Build(R"(<Camera fieldOfView="90" nearClip="1"/>)").Get<Engine::Camera>();
    EXPECT_NEAR(Hollowpine::HorizontalFieldOfView(camera), 126.87f, 0.01f);
    // Half of 12, divided by that 2, gives 3.
    EXPECT_NEAR(Hollowpine::EnhancedMath::GetHorizontalFitDistance(camera, 12), 3, 1e-4f);

    const auto& rect = *Build(R"(<RectTransform size="1 1"/>)").Get<Engine::RectTransform>();
    // On the near plane x = 110 lies (110 - 100) / 100 * 2 = 0.2 from the middle, and x = 150 lies
    // 1 away, outside a rectangle one unit wide. The second position stays in force for
    // PutAtMousePosition at the end.
    for (const auto& [mouse, isInside] : {std::pair{Base::Vec2(110, 50), true}, {{150, 75}, false}}) {
        Engine::Input::Feed::MouseMove(mouse);
        RunFrames();
        EXPECT_EQ(ContainsMouse(rect, {}), isInside);
    }
    EXPECT_NEAR(Hollowpine::EnhancedMath::GetVerticalFitDistance(camera, 6), 3, 1e-4f);
    const Base::Vec2 frustum = Hollowpine::EnhancedMath::GetScreenFrustumAtDistance(90, 1);
    EXPECT_NEAR(frustum.x, 4, 1e-4f);
    EXPECT_NEAR(frustum.y, 2, 1e-4f);

    PutAtMousePosition(root, camera);
    // The plane is at depth 1, but z is expected to be 0.
    EXPECT_LT(glm::distance(root.Position(), {1, 0.5f, 0}), 1e-4f);
}

TEST_F(SceneHelpers, MoveResetAndSwitchChildren) {
    SetChildrenActive(root, false);
    EXPECT_FALSE(root.Find("B")->IsActive());
    EXPECT_FALSE(root.Find("D")->IsActive());
    EXPECT_TRUE(root.Find("B/X")->IsActive()) << "only direct children";
    SetChildrenActive(root, true);
    // C was off from the start and is switched on with the rest.
    EXPECT_TRUE(root.Find("C")->IsActive());

    SceneObject& b = *root.Find("B");
    b.SetPosition({10, 0, 0});
    // Starts from where the object is: a quarter of the way from (10, 0, 0) to (20, 10, 0).
    EXPECT_EQ(LerpTowardsPosition(b, {20, 10, 0}, 0.25f), Base::Vec3(12.5f, 2.5f, 0));
    EXPECT_EQ(LerpTowardsPosition(b, {20, 10, 0}, 3), Base::Vec3(20, 10, 0)) << "the step is clamped to 1";

    b.SetLocalScale(Base::Vec3(2));
    b.SetLocalRotation(Base::FromEuler({0, 90, 0}));
    Engine::RectTransform& made = GameObjectExtensions::EnsureExists<Engine::RectTransform>(b);
    EXPECT_EQ(&GameObjectExtensions::EnsureExists<Engine::RectTransform>(b), &made) << "the one it has";
    // The variant that takes the type at run time must find the same component and not add a
    // second.
    EXPECT_EQ(&GameObjectExtensions::EnsureExists(b, Base::TypeOf<Engine::RectTransform>()), &made);
    Hollowpine::LocalReset(b);
    EXPECT_EQ(b.LocalPosition(), Base::Vec3(0));
    EXPECT_EQ(b.LocalScale(), Base::Vec3(1));
    EXPECT_LT(glm::length(Base::ToEuler(b.LocalRotation())), 1e-4f);
}

TEST_F(SceneHelpers, TellWhetherAScreenPointFallsInAScaledRectangle) {
    SceneObject& object = Build(R"(<Object/>)");
    auto* rect = &object.Add<Engine::RectTransform>();
    rect->SetSizeDelta({100, 40});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({300, 200});
    object.SetLocalScale({2, 1, 1});
    // The width leaves out the scale, while the test for a point includes it: x runs from 300 -
    // 100 to 300 + 100 and y from 180 to 220. Unscaled, 201 and 399 would fall outside.
    EXPECT_EQ(GetWidth(*rect), 100);
    const std::pair<Base::Vec2, bool> points[] = {
        {{300, 200}, true}, {{201, 181}, true}, {{399, 219}, true}, {{199, 200}, false}, {{300, 221}, false}};
    for (const auto& [point, inside] : points)
        EXPECT_EQ(ScreenPositionIsInsideRectTransform(*rect, point), inside) << point.x << "," << point.y;
}

TEST_F(SceneHelpers, FindTheOutermostCanvas) {
    auto& canvas = Build(R"(<Canvas><RectTransform name="panel"><Canvas name="inner"/></RectTransform></Canvas>)");
    // The search starts at an object with a canvas of its own and must still go on to the top.
    EXPECT_TRUE(GetMainCanvas(*canvas.Find("panel/inner")->Get<Engine::RectTransform>()) ==
                canvas.Get<Engine::Canvas>());
}

}  // namespace

}  // namespace QZR
