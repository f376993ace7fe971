/*
 * Checks the second touch manager from input to gesture: mouse or finger input goes in, a frame
 * runs, and the totals over the current touches are read back in pixels, viewport units and
 * centimetres. The handlers write the started, released and swipe events into one string, with the
 * number of touches where it is given, so order and counts are compared together. The last test
 * needs no scene, as it drives a single touch record by hand.
 */
#include "Hollowpine/Touch/TouchManagerV2.h"

#include "Engine/Rendering/Camera.h"
#include "Support/Engine/UiTest.h"

namespace Hollowpine {
namespace {

using Base::Vec2;

class TouchManagerV2Test : public Testing::UiTest {
protected:
    // A hundred pixels to the centimetre on a screen of 1000 pixels; the zone is the left 600 of them.
    TouchManagerV2Test() {
        Engine::Screen::SetDpi(254);
        Show(R"(<RectTransform name="zone" anchor="0 0 0.6 1"/>)");
        touches = &Spawn<TouchManagerV2>();
        touches->UICamera = &Engine::SceneObject::Create("Eye").Add<Engine::Camera>();
        touches->touchZones = {&RectNamed("zone")};
        // The count is written after the letter: S2 is a start that makes two touches, R2 a
        // release while there still are two.
        TouchManagerV2::onTouchStarted.Add(&listener,
                                           [this](const auto&, int count) { heard += fmt::format("S{}", count); });
        TouchManagerV2::onTouchReleased.Add(&listener,
                                            [this](const auto&, int count) { heard += fmt::format("R{}", count); });
        TouchManagerV2::onSwipe.Add(&listener, [this](const auto&, int) { heard += "W"; });
        RunFrames();
    }

    // Runs a frame after the move, so that calls in a row are seen as separate updates and not as
    // one long jump.
    void Mouse(Vec2 point) {
        Engine::Input::Feed::MouseMove(point);
        RunFrames();
    }

    TouchManagerV2* touches;
    Base::Object listener;
    std::string heard;
};

TEST_F(TouchManagerV2Test, TheMouseDragsOneFingerInPixelsViewportUnitsAndCentimetres) {
    touches->mouseSimulation = true;
    Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, {100, 500});
    RunFrames();
    for (int step = 1; step <= 6; ++step)
        Mouse({100 + 50 * step, 500});
    // This refers to an entry in the manager's own list, which the release below empties, so it is
    // read before the button goes up.
    const auto& finger = touches->touches()[0];
    EXPECT_EQ(finger.GetDragVector(), Vec2(300, 0));
    EXPECT_FLOAT_EQ(finger.GetCMDragVector(254).x, 3);
    // The deltas cover the last update alone, 50 pixels: 50 / 1000 of the screen's width is 0.05,
    // and 50 / 100 pixels to the centimetre is 0.5.
    EXPECT_EQ(touches->GetOverallDeltaPosition(), Vec2(50, 0));
    EXPECT_FLOAT_EQ(touches->GetOverallViewportDeltaPosition().x, 0.05f);
    EXPECT_FLOAT_EQ(touches->GetOverallCMDeltaPosition().x, 0.5f);
    // 3 cm in a tenth of a second: a swipe.
    Engine::Input::Feed::MouseUp(Engine::MouseButton::Left, {400, 500});
    RunFrames();
    // The swipe is judged at the release and reported after it.
    EXPECT_EQ(heard, "S1R1W");
    EXPECT_EQ(touches->touchCount(), 0);

    // As far, but too slowly; then one that leaves the zone is let go there.
    heard.clear();
    Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, {100, 500});
    RunFrames();
    // The same 300 pixels now take 30 frames, half a second, which is 6 cm a second instead of 30.
    for (int step = 1; step <= 30; ++step)
        Mouse({100 + 10 * step, 500});
    Engine::Input::Feed::MouseUp(Engine::MouseButton::Left, {400, 500});
    RunFrames();
    Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, {500, 500});
    RunFrames();
    // 700 is beyond the zone's edge at 600. The touch is released there with the button still
    // down, and its 2 cm in a single frame are not reported as a swipe.
    Mouse({700, 500});
    EXPECT_EQ(heard, "S1R1S1R1");
}

// The two simulated fingers stand 100 pixels to the left and to the right of the pointer and move
// along with it.
TEST_F(TouchManagerV2Test, WithShiftTheMouseIsTwoFingersAboutIt) {
    touches->mouseSimulation = true;
    Engine::Input::Feed::KeyDown(Engine::Key::Shift);
    Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, {300, 500});
    RunFrames();
    ASSERT_EQ(touches->ValidTouches().size(), 2u);
    EXPECT_EQ(touches->touches()[0].position, Vec2(200, 500));
    EXPECT_EQ(touches->touches()[1].position, Vec2(400, 500));
    Mouse({320, 500});
    // The overall delta is a sum over the touches, not a mean: two fingers at 20 pixels give 40.
    EXPECT_EQ(touches->GetOverallDeltaPosition(), Vec2(40, 0));
    // Side by side, they neither turn nor pinch.
    EXPECT_FLOAT_EQ(touches->GetOverallRotationDisplacement().angle, 0);
    EXPECT_FLOAT_EQ(touches->GetOverallRotationDisplacement().magnitude, 0);
    Engine::Input::Feed::MouseUp(Engine::MouseButton::Left, {320, 500});
    RunFrames();
    // The two are let go one after the other, the second finger's count first.
    EXPECT_EQ(heard, "S1S2R2R1");
}

TEST_F(TouchManagerV2Test, FingersTurningAndClosingInGiveARotationAndAPinchOfTheSameSignEachUpdate) {
    // Two fingers 200 pixels apart about (300, 500), turning anticlockwise by 10 degrees a frame and closing in.
    const Vec2 middle(300, 500);
    // Finger 0 starts half a turn from finger 1, so at step 0 they stand at (200, 500) and (400,
    // 500). At step 1 both have turned by 10 degrees and their distance from the middle has gone
    // from 100 to 95.
    const auto place = [&](int finger, int step) {
        const float turn = glm::radians(10.f * float(step)) + (finger == 0 ? glm::pi<float>() : 0);
        const float reach = 100 - 5 * float(step);
        return middle + Vec2(std::cos(turn), std::sin(turn)) * reach;
    };
    Engine::Input::Feed::TouchDown(0, place(0, 0));
    Engine::Input::Feed::TouchDown(1, place(1, 0));
    RunFrames();
    for (int step = 1; step <= 3; ++step) {
        // Both fingers move before the frame runs, so one update sees the whole turn; a frame
        // between them would split it in two.
        Engine::Input::Feed::TouchMove(0, place(0, step));
        Engine::Input::Feed::TouchMove(1, place(1, step));
        RunFrames();
        const auto update = touches->GetOverallDeltaRotationDisplacement();
        EXPECT_NEAR(update.angle, 10, 1e-3) << step;
        // The magnitude is the way of one finger towards the middle, 5 pixels, and not the 10 by
        // which the gap shrinks. Closing in counts as positive, as does turning anticlockwise.
        EXPECT_NEAR(update.magnitude, 5, 1e-3) << step;
        EXPECT_NEAR(touches->GetOverallCMDeltaRotationDisplacement().magnitude, 0.05f, 1e-5);
    }
    const auto overall = touches->GetOverallRotationDisplacement();
    // Measured from where the fingers went down: three steps of 10 degrees and of 5 pixels. In
    // viewport units the 15 pixels are 15 / 1000.
    EXPECT_NEAR(overall.angle, 30, 1e-3);
    EXPECT_NEAR(overall.magnitude, 15, 1e-3);
    EXPECT_NEAR(touches->GetOverallViewportRotationDisplacement().magnitude, 0.015f, 1e-5);
}

TEST(EnhancedTouchTest, WithNoDpiEveryCentimetreIsNoneAndNothingIsASwipe) {
    TouchManagerV2::EnhancedTouch touch(0, {100, 500});
    touch.UpdatePosition({500, 500}, 0.1f);
    // A screen may report no DPI. The conversion then yields zero instead of dividing by it, and a
    // speed of zero cannot pass for a swipe.
    EXPECT_EQ(touch.GetCMDragVector(0), Vec2(0));
    EXPECT_EQ(touch.GetDragSpeed(0), 0);
    EXPECT_FALSE(touch.IsSwipe(0, 1, 20, 0.25f));
    // The same drag at a hundred pixels to the centimetre: 4 cm in a tenth of a second.
    EXPECT_FLOAT_EQ(touch.GetDragSpeed(254), 40);
    EXPECT_TRUE(touch.IsSwipe(254, 1, 20, 0.25f));
    // Each of these three calls spoils one limit and leaves the others met: a least length of 5 cm
    // against 4, a least speed of 50 against 40, and a longest time of 0.05 seconds against 0.1.
    EXPECT_FALSE(touch.IsSwipe(254, 5, 20, 0.25f));
    EXPECT_FALSE(touch.IsSwipe(254, 1, 50, 0.25f));
    EXPECT_FALSE(touch.IsSwipe(254, 1, 20, 0.05f));
}

}  // namespace
}  // namespace Hollowpine
