#include "Base/Text.h"
#include "Engine/UI/RectTransform.h"
#include "Hollowpine/Extensions/SceneObjectExtensions.h"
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
    EXPECT_EQ(HierarchyPath(GameObjectExtensions::Find("X")), "/A/C/X");
    EXPECT_EQ(HierarchyPath(FindRecursive(root, "Y")), "");
    const auto path = [](const auto& object) { return HierarchyPath(object, false); };
    EXPECT_EQ(Base::Join(GameObjectExtensions::FindObjectsWithTagAll("t"), " ", path), "A/B A/B/X");
}

TEST_F(SceneHelpers, ChangeOnlyTheChildrenThatTheyShould) {
    Hollowpine::SetLayer(root, 8, true);
    EXPECT_TRUE(GameObjectExtensions::IsInLayerMask(*root.Find("B/X"), 256));
    EXPECT_EQ(root.Find("C/X")->Layer(), 0);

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
    EXPECT_EQ(rect.OffsetMax(), Base::Vec2(-2, -10));
    EXPECT_EQ(GetHeight(rect), 170);
    SetWidth(rect, 10);
    EXPECT_EQ(rect.Size(), Base::Vec2(110, 170));
}

}  // namespace

}  // namespace QZR
