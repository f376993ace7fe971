/*
 * Checks that panels follow the screen's safe area and that a border fill still covers the whole
 * screen. The safe area is set in pixels from the bottom left, while the boxes compared here are
 * left, top, width and height.
 */
#include "Hollowpine/UI/SafeArea.h"

#include "Support/Engine/UiTest.h"

namespace Hollowpine {
namespace {

namespace Screen = Engine::Screen;
using SafeAreaTest = Testing::UiTest;

TEST_F(SafeAreaTest, ThePanelKeepsClearOfNotchesAndTheBorderCoversThem) {
    Screen::SetSafeArea(Base::Rect{{0, 90}, {1000, 860}});
    Show("<SafeArea name='panel' dynamicOrientation='true'><SafeAreaBorderFill name='border'/></SafeArea>");
    // The area ends at 90 + 860 = 950 of 1000, which leaves 50 at the top.
    EXPECT_EQ(Box("panel"), "0 50 1000 860");
    EXPECT_EQ(Box("border"), "0 0 1000 1000");
    RunFrames(2);

    Screen::SetSafeArea(Base::Rect{});
    // An empty safe area is ignored, and the panel keeps its last place.
    The<SafeArea>("panel").ApplySafeArea();
    EXPECT_EQ(Box("panel"), "0 50 1000 860");

    // One pixel more in width makes the square screen a landscape one.
    Screen::SetSize(1001, 1000);
    Screen::SetSafeArea(Base::Rect{{70, 0}, {931, 1000}});
    RunFrames();
    // After one frame the panel still has the old offset.
    EXPECT_EQ(RectNamed("panel").OffsetMin(), Vec2(0, 90));
    RunFrames();
    EXPECT_EQ(RectNamed("border").OffsetMin(), Vec2(-70, 0));
}

TEST_F(SafeAreaTest, TheNotchPanelTurnsTheCanvasWithTheScreen) {
    Screen::SetSize(540, 1000);
    Screen::SetSafeArea(Base::Rect{{0, 20}, {540, 950}});
    canvas = Build(R"(<Canvas name="root"><Image name="panel" with="NotchZoneSafetyPanel" dynamicOrientation="true"
                        rectTransform="." rootRectTransform="root" rootCanvasScaler="root"/></Canvas>)");
    RunFrames(3);
    EXPECT_EQ(Box("panel"), "0 30 540 950");
    // 540 pixels are 1080 canvas units in both orientations: the width here, the height after the
    // turn.
    EXPECT_EQ(RectNamed("panel").Width(), 1080);

    Screen::SetSize(1000, 540);
    Screen::SetSafeArea(Base::Rect{{30, 0}, {950, 540}});
    RunFrames(3);
    EXPECT_EQ(Box("panel"), "30 0 950 540");
    EXPECT_EQ(RectNamed("panel").Height(), 1080);
}

}  // namespace
}  // namespace Hollowpine
