/*
 * Drives a touch manager with simulated fingers and a mouse over two zones with a gap between
 * them, and checks its records and its events. The events belong to the class, so the fixture
 * subscribes with a listener of its own and adds one letter to a string per call. The tests
 * compare that string with the calls they expect, in order.
 */
#include "Hollowpine/Touch/TouchManager.h"

#include "Engine/UI/Canvas.h"
#include "Support/Engine/UiTest.h"

namespace Hollowpine {
namespace {

class TouchManagerTest : public Testing::UiTest {
protected:
    // A hundred pixels to the centimetre; the zones are the left and the right 400 pixels.
    TouchManagerTest() {
        Engine::Screen::SetDpi(254);
        Show(R"(<RectTransform name="left" anchor="0 0 0.4 1"/><RectTransform name="right" anchor="0.6 0 1 1"/>)");
        touches = Spawn<TouchManager>();
        touches->mainCanvas = canvas->Get<Engine::Canvas>();
        touches->AddTouchZone(RectNamed("left"), true);
        touches->AddTouchZone(RectNamed("right"), true);
        TouchManager::onTouch.Add(&listener, [this] { heard += 'T'; });
        TouchManager::onTouchDrag.Add(&listener, [this] { heard += 'd'; });
        TouchManager::onTouchRelease.Add(&listener, [this] { heard += 'R'; });
        RunFrames();
    }

    const TouchInfo& Finger() const { return touches->TouchInfos()[0]; }

    bool Counts(Vec2 point) const {
        Base::Ref<Engine::RectTransform> zone;
        return touches->IsTouchWithinAnyZone(point, zone);
    }

    Base::Ref<TouchManager> touches;
    Base::Object listener;
    std::string heard;
};

// A step is 25 pixels, a quarter of a centimetre. The fourth ends at exactly 1 cm and is no swipe
// yet; the fifth, at 1.25 cm, is one.
TEST_F(TouchManagerTest, ADragBecomesASwipeOnceItIsLongEnough) {
    Down({100, 100});
    for (int step = 1; step <= 6; ++step) {
        Move({100 + 25 * step, 100});
        EXPECT_EQ(touches->AnySwipe(), step > 4) << step;
    }
    EXPECT_FLOAT_EQ(Finger().screenDragMagnitude, 1.5f);
    // 25 pixels in a frame of a sixtieth of a second make 1500 pixels a second.
    EXPECT_FLOAT_EQ(Finger().deltaSpeed, 1500);
    RunFrames();
    EXPECT_FALSE(touches->AnySwipe());

    Up({250, 100});
    // The record outlives the release by one frame.
    EXPECT_EQ(touches->TouchCount(), 1);
    RunFrames();
    EXPECT_EQ(touches->TouchCount(), 0);
    EXPECT_EQ(heard, "ddddddR");
}

TEST_F(TouchManagerTest, OutsideTheZonesAFingerIsReleasedInEveryFrame) {
    Down({300, 100});
    Move({500, 100});
    RunFrames();
    EXPECT_EQ(heard, "RR");
    EXPECT_EQ(touches->TouchCount(), 0);
    // 500 lies in the gap between the zones, so the record keeps the last point inside one.
    EXPECT_EQ(Finger().position, Vec2(300, 100));

    Move({700, 100});
    EXPECT_EQ(Finger().startTouchZone.Get(), &RectNamed("left"));
    EXPECT_EQ(Finger().touchZone.Get(), &RectNamed("right"));
}

TEST_F(TouchManagerTest, IgnoresFingersBeyondItsRecords) {
    Down({100, 100}, 2);
    EXPECT_EQ(touches->TouchCount(), 0);
    Down({100, 200}, 0);
    Down({100, 300}, 1);
    EXPECT_EQ(touches->TouchCount(), 2);
}

TEST_F(TouchManagerTest, SwitchesZones) {
    touches->EnableTouchZone(RectNamed("right"), false);
    EXPECT_TRUE(Counts({700, 1})) << "Only the first zone is looked at.";
    touches->SetTouchZone(1);
    // Choosing the second zone switches it back on and the first one off.
    EXPECT_FALSE(Counts({100, 1}));
    EXPECT_TRUE(Counts({700, 1}));
    touches->DisableAllTouchZones();
    EXPECT_FALSE(Counts({700, 1}));
    touches->RemoveTouchZone(RectNamed("left"));
    touches->RemoveTouchZone(RectNamed("right"));
    // With no zones in the list even the gap counts, but not without a canvas.
    EXPECT_TRUE(Counts({500, 1}));
    touches->mainCanvas = {};
    EXPECT_FALSE(Counts({500, 1}));
}

TEST_F(TouchManagerTest, TheMouseIsCancelledOnLeavingTheZones) {
    touches->mouseEnabled = true;
    Down({100, 100});
    for (const int x : {150, 200, 500, 300})
        Move({x, 100});
    EXPECT_EQ(heard, "TdR");
    EXPECT_EQ(Finger().phase, Engine::TouchPhase::Canceled);
    // The drag ends at 200, the last point inside; coming back to 300 with the button down starts
    // nothing new.
    EXPECT_EQ(Finger().dragVector, Vec2(100, 0));
}

}  // namespace
}  // namespace Hollowpine
