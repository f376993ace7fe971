/*
 * Drives a canvas and a finger for UI tests: each touch is fed to the input and followed by a
 * frame run, so a test can check the result at once.
 */
#include "Support/Engine/UiTest.h"

namespace Testing {

namespace Feed = Engine::Input::Feed;

void UiTest::Show(std::string_view children) {
    if (canvas)
        canvas->DestroyImmediately();
    canvas = Build(fmt::format(R"(<Canvas referenceSize="1000">{}</Canvas>)", children));
    RunFrames();
}

std::string UiTest::Box(std::string_view name) const {
    const Base::Rect rect = RectNamed(name).WorldRect();
    // World y grows upward, so the top is measured from the screen's height: on 1000 pixels, a
    // Max().y of 800 gives 200.
    return fmt::format("{} {} {} {}", std::lround(rect.min.x), std::lround(Engine::Screen::Size().y - rect.Max().y),
                       std::lround(rect.size.x), std::lround(rect.size.y));
}

void UiTest::Down(Vec2 point, int finger) {
    Feed::TouchDown(finger, point);
    RunFrames();
}

void UiTest::Move(Vec2 point, int finger) {
    Feed::TouchMove(finger, point);
    RunFrames();
}

void UiTest::Up(Vec2 point, int finger) {
    Feed::TouchUp(finger, point);
    RunFrames();
}

void UiTest::Tap(Vec2 point) {
    Down(point);
    Up(point);
}

void UiTest::Pull(Vec2 from, Vec2 to, int frames) {
    Down(from);
    // Stops one step short, so that the last move lands exactly on the target without rounding.
    for (int frame = 1; frame < frames; ++frame)
        Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Move(to);
}

}  // namespace Testing
