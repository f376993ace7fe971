/*
 * Feeds raw mouse, finger and key events and checks what readers see frame by frame. Events gather
 * between frames, and a touch shows one phase a frame, so several events fed at once are spread
 * over the frames that follow.
 */
#include "Engine/Input/Input.h"

#include "Base/Text.h"
#include "Support/Engine/EngineTest.h"

namespace Engine {
namespace {

class InputTest : public Testing::EngineTest {
protected:
    std::string NextTouches() {
        RunFrames();
        return Base::Join(Input::Touches(), ", ", [](const Touch& touch) {
            return fmt::format("{} {} {}", touch.fingerId, Base::EnumName(touch.phase), touch.position.x);
        });
    }
};

TEST_F(InputTest, ClicksWithinOneFrameGetAFrameForEachPhase) {
    // A move with no button down makes no touch. The moves to 3 and 4 merge into one "Moved 4",
    // and the release and second press wait for frames of their own. The mouse is finger 0.
    Input::Feed::MouseMove({1, 0});
    Input::Feed::MouseDown(MouseButton::Left, {2, 0});
    Input::Feed::MouseMove({3, 0});
    Input::Feed::MouseUp(MouseButton::Left, {4, 0});
    Input::Feed::MouseDown(MouseButton::Left, {5, 0});
    for (const char* expected : {"0 Began 2", "0 Moved 4", "0 Ended 4", "0 Began 5", "0 Stationary 5"})
        EXPECT_EQ(NextTouches(), expected);
}

TEST_F(InputTest, FingersAreIndependentAndEndWhenTheFocusGoes) {
    Input::Feed::TouchDown(1, {1, 0});
    Input::Feed::TouchUp(1, {1, 0});
    Input::Feed::TouchDown(2, {2, 0});
    EXPECT_EQ(NextTouches(), "1 Began 1, 2 Began 2");
    // Finger 1 went up in the frame it came down, so its end is shown a frame later, without
    // delaying finger 2.
    EXPECT_EQ(NextTouches(), "1 Ended 1, 2 Stationary 2");
    Input::Feed::CancelTouches();
    EXPECT_EQ(NextTouches(), "2 Canceled 2");
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, AKeyLastsOneFrameForEveryReader) {
    Input::Feed::KeyPress(Key::Back);
    RunFrames();
    // Reading a key does not use it up: the second call still finds it.
    EXPECT_TRUE(Input::WasKeyPressed(Key::Back) && Input::WasKeyPressed(Key::Back));
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
}

}  // namespace
}  // namespace Engine
