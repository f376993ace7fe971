/*
 * Turns gestures into mouse and key input, and runs a frame after each event so that the game
 * meets them one at a time.
 */
#include "play/driver/Gestures.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"

namespace Play {

using namespace Engine;

Vec2 ScreenPoint(double x, double y) {
    // Input points count y from the bottom, hence `1 - y`.
    return Vec2(x, 1 - y) * Screen::Size();
}

void Tap(Driver& driver, Vec2 point) {
    Swipe(driver, point, point, 0);
}

void Swipe(Driver& driver, Vec2 from, Vec2 to, double seconds, MouseButton button) {
    Input::Feed::MouseDown(button, from);
    driver.RunFrame();
    // There is at least one move, so a tap takes three frames; 0.6 s gives 36 moves and 38 frames
    // in all.
    const int64_t frames = std::max<int64_t>(std::llround(seconds / Driver::kFrameSeconds), 1);
    for (int64_t frame = 1; frame <= frames; ++frame) {
        const float done = static_cast<float>(frame) / static_cast<float>(frames);
        // The last move uses `to` itself, free of rounding.
        Input::Feed::MouseMove(frame == frames ? to : from + (to - from) * done);
        driver.RunFrame();
    }
    Input::Feed::MouseUp(button, to);
    driver.RunFrame();
}

void PressBack(Driver& driver) {
    Input::Feed::KeyPress(Key::Back);
    driver.RunFrame();
}

}  // namespace Play
