/*
 * Builds one widget at a time from markup, works it by taps, drags or calls, and compares the
 * resulting anchors, boxes or vertices. The widgets share nothing but the canvas fixture, so the
 * tests can be read on their own.
 */
#include "Base/Errors.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/UiMesh.h"
#include "Hollowpine/UI/EmissiveImage.h"
#include "Hollowpine/UI/EnhancedGridLayoutGroup.h"
#include "Hollowpine/UI/EnhancedToggle.h"
#include "Support/Engine/UiTest.h"

namespace Hollowpine {
namespace {

using ToolkitWidgetsTest = Testing::UiTest;

TEST_F(ToolkitWidgetsTest, ASwitchTurnsBackFromWhereItsKnobIs) {
    Show(R"(<Engine.Button name="switch" with="EnhancedToggle" animCurve="linear 0:0 0.2:1">
              <Image id="toggleRectTransform toggleImage" name="knob" size="50"/>
            </Engine.Button>)");
    std::vector<bool> heard;
    EnhancedToggle::onToggleChanged.Add(canvas.Get(),
                                        [&](const EnhancedToggle& toggle) { heard.push_back(toggle.IsOn()); });
    The<EnhancedToggle>("switch").SetToggle(false, false);
    Tap({500, 500});
    RunFrames(3);
    Tap({500, 500});
    // The knob needs 0.2 seconds for the whole way. The second tap comes while it is still
    // travelling, and it must turn back from there; a jump to either end would give 0 or 1, well
    // outside the tolerance.
    EXPECT_NEAR(RectNamed("knob").AnchorMin().x, 0.4, 0.15);
    RunSeconds(0.3);
    EXPECT_EQ(RectNamed("knob").AnchorMax(), Vec2(0));
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    The<EnhancedToggle>("switch").SwapToggle(false);
    EXPECT_EQ(RectNamed("knob").AnchorMin(), Vec2(1)) << "without a transition the knob jumps";
    EXPECT_EQ(heard.back(), true);
    The<EnhancedToggle>("switch").SwapToggle(false);

    // A change made while the object is inactive must show as soon as it is active again, with no
    // frames run for a transition.
    Named("switch").SetActive(false);
    The<EnhancedToggle>("switch").SetIsOn(true);
    Named("switch").SetActive(true);
    EXPECT_EQ(RectNamed("knob").AnchorMin(), Vec2(1));
}

TEST_F(ToolkitWidgetsTest, TheGridPassesOverInactiveChildren) {
    // The last child is the fourth active one and the fifth in all. Cells are 100 by 64 with gaps
    // of 16 unless the case stretches them: at a size of 300 three columns are (300 - 32) / 3 = 89
    // wide, and the fourth cell starts the second row at 64 + 16 = 80. With expanded cells and 10
    // of padding at the top, two rows are (216 - 10 - 16) / 2 = 95 high, and the second starts at
    // 10 + 95 + 16 = 121; the negative paddings count as none.
    const std::pair<const char*, const char*> cases[] = {
        {"size='300' behaviour='DynamicColumnCount'", "0 80 89 64"},
        {"size='120' behaviour='DynamicColumnCount'", "0 240 120 64"},
        {"size='216' expandCells='true' padding='10 -5 0 -5'", "116 121 100 95"},
        {"size='332' behaviour='FixedRowCount' rowCount='3'", "80 0 64 100"},
        {"size='216' skipInactiveChildren='false'", "0 160 100 64"},
    };
    for (const auto& [attributes, box] : cases) {
        Show(fmt::format(R"(<EnhancedGridLayoutGroup name="grid" anchor="top-left" {}>
                              <Image id="children" repeat="3"/><Image id="children" active="false"/>
                              <Image id="children" name="last"/>
                            </EnhancedGridLayoutGroup>)",
                         attributes));
        EXPECT_EQ(Box("last"), box) << attributes;
    }
    // The grid left by the last case has five children, so 5 is the first index out of range. That
    // case also counts the inactive child, so removing the first one moves the last to the fourth
    // cell.
    EXPECT_THROW(The<EnhancedGridLayoutGroup>("grid").RemoveChild(5), Base::RangeError);
    The<EnhancedGridLayoutGroup>("grid").RemoveChild(0);
    EXPECT_EQ(Box("last"), "116 80 100 64");
    Show(
        R"(<EnhancedGridLayoutGroup name="grid" anchor="top-left" size="216"><Image id="children"/></EnhancedGridLayoutGroup>
            <Image name="late"/>)");
    The<EnhancedGridLayoutGroup>("grid").AddChild(RectNamed("late"));
    RunFrames(1);
    EXPECT_EQ(Box("late"), "116 0 100 64") << "an added child takes the next cell";
}

TEST_F(ToolkitWidgetsTest, TheSizeFollowerAddsItsOffsetOnce) {
    for (const auto& [bounds, width] : {std::pair("", 160), {"maxSize='120 0'", 120}, {"minSize='200 0'", 200}}) {
        Show(fmt::format(R"(<Image name="a" size="100"/><Image name="b" size="50"/>
                            <RectTransformReference name="follower" size="30" references="a, b" fit="Horizontal"
                                                    sizeDeltaOffset="10 5" refreshOnUpdate="true" {}/>)",
                         bounds));
        // The follower refreshes in each of these frames, so an offset added to its own last size
        // would keep growing. The width is 100 + 50 + 10 = 160 before the bounds, which apply
        // after the offset; the height is its own 30 + 5.
        RunFrames(5);
        EXPECT_EQ(RectNamed("follower").Size(), Vec2(width, 35));
    }
}

TEST_F(ToolkitWidgetsTest, TheEmissiveColourReachesEveryVertex) {
    Show("<Hollowpine.EmissiveImage name='a' with='EmissiveImageSetter' EmissiveImageSetter.emissiveColor='#FF00FF'/>");
    The<EmissiveImageSetter>("a").SetEmissiveMultiplier(2);
    Engine::UiMesh mesh;
    The<EmissiveImage>("a").FillMesh(mesh);
    // Without this an empty mesh would pass the loop below unchecked.
    ASSERT_FALSE(mesh.vertices.empty());
    for (const Engine::UiVertex& vertex : mesh.vertices)
        EXPECT_EQ(vertex.emission, Base::Vec3(2, 0, 2));
}

TEST_F(ToolkitWidgetsTest, ANestedListHandsSidewaysDragsToItsPager) {
    for (const auto& [to, box] :
         {std::pair(Vec2(300, 540), "-180 0 2000 3000"), {Vec2(460, 700), "0 -180 2000 3000"}}) {
        Show(R"(<ScrollView horizontal="true" vertical="false">
                  <NestedScrollRect width="2000"><Image name="list" height="3000"/></NestedScrollRect>
                </ScrollView>)");
        // Of the 200 pixels pulled along the main direction 180 arrive. The 40 pixels across it
        // move nothing, so one drag belongs to one of the two scrollers.
        Pull({500, 500}, to);
        EXPECT_EQ(Box("list"), box);
        // The nested list is switched off in the middle of the drag, and its pager must still
        // learn that the drag is over.
        Named("list").Parent()->SetActive(false);
        Up(to);
        RunFrames();
        EXPECT_FALSE(canvas->GetInChildren<Engine::ScrollView>()->IsDragging());
    }
}

}  // namespace
}  // namespace Hollowpine
