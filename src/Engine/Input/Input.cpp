/*
 * Collects what the player does as it is reported and hands it out one frame at a time. The Feed
 * functions write into `fed`, Sample moves that into `frame` when Runtime::onInput runs, and the
 * reading functions look at `frame`, so their answers hold still between samples. Touch reports
 * and right-button changes that would hide one another stay queued for later samples. The
 * clipboard and the touch-screen flag bypass the frame and change at once. Nothing here locks, so
 * feeding, sampling and reading must not overlap on different threads.
 */
#include "Engine/Input/Input.h"

#include "Base/Errors.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Runtime.h"

#include <algorithm>
#include <deque>

namespace Engine::Input {
namespace {

struct TouchReport {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

struct Fed {
    std::vector<TouchReport> touches;
    std::deque<bool> rightButton;
    std::vector<Keystroke> keystrokes;
    std::vector<Key> released;
    std::vector<Key> held;
    Vec2 mouse{0};
    Vec2 wheel{0};
    bool supportsTouch = false;
};

struct Frame {
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    std::vector<Key> released;
    std::vector<Key> held;
    Vec2 mouse{0};
    Vec2 wheel{0};
    bool isRightHeld = false;
    bool wasRightHeld = false;
};

struct ClipboardAccess {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
    std::string local;
};

Fed fed;
Frame frame;
ClipboardAccess clipboard;

// False when the report has to wait, so that the touch's present phase gets a frame of its own.
bool Apply(const TouchReport& report) {
    const auto touch = std::ranges::find(frame.touches, report.fingerId, &Touch::fingerId);
    if (touch == frame.touches.end()) {
        // A move or an end for a finger that is not down is dropped, as when the mouse moves with
        // no button pressed.
        if (report.phase == TouchPhase::Began)
            frame.touches.push_back({report.fingerId, TouchPhase::Began, report.position});
        return true;
    }
    // After an end, a new Began for the same finger waits until the next sample has removed the
    // old touch.
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    // A cancel leaves the position alone. Moves within a frame add up: from x 10 to 14 and then to
    // 20 gives a delta of 10.
    if (report.phase != TouchPhase::Canceled && report.position != touch->position) {
        touch->delta += report.position - touch->position;
        touch->position = report.position;
        touch->phase = TouchPhase::Moved;
    }
    if (report.phase == TouchPhase::Moved || report.phase == TouchPhase::Began)
        return true;
    // A touch held at x 10 and lifted at x 15 is Moved with a delta of 5 in this frame, and Ended
    // at 15 with no delta in the next.
    if (touch->phase == TouchPhase::Moved)
        return false;
    touch->phase = report.phase;
    return true;
}

void SampleTouches() {
    std::erase_if(frame.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : frame.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    std::vector<int> waiting;
    for (const TouchReport& report : std::exchange(fed.touches, {})) {
        // Once one report of a finger waits, its later ones wait too, which keeps them in order;
        // other fingers go on. The loop runs over the queue taken out of `fed`, so putting reports
        // back does not disturb it.
        if (std::ranges::count(waiting, report.fingerId) > 0 || !Apply(report)) {
            waiting.push_back(report.fingerId);
            fed.touches.push_back(report);
        }
    }
}

void Sample() {
    SampleTouches();
    frame.mouse = frame.touches.empty() ? fed.mouse : frame.touches.front().position;
    frame.wheel = std::exchange(fed.wheel, Vec2(0));
    frame.keystrokes = std::exchange(fed.keystrokes, {});
    frame.released = std::exchange(fed.released, {});
    frame.held = fed.held;
    frame.wasRightHeld = frame.isRightHeld;
    // One change is taken a frame, so a press and release fed together show as held in one frame
    // and released in the next.
    if (!fed.rightButton.empty()) {
        frame.isRightHeld = fed.rightButton.front();
        fed.rightButton.pop_front();
    }
}

// The functions given to UseClipboard outlive a shutdown; only the text kept here goes.
void Reset() {
    fed = {};
    frame = {};
    clipboard.local.clear();
}

void Report(int fingerId, TouchPhase phase, Vec2 position) {
    fed.touches.push_back({fingerId, phase, position});
    // With no touch in the frame this is the mouse position, so the pointer stays where the last
    // report left it.
    fed.mouse = position;
}

AT_STARTUP(Runtime::onInput.Add(&Sample));
AT_STARTUP(Runtime::onShutdown.Add(&Reset));

}  // namespace

std::span<const Touch> Touches() {
    return frame.touches;
}

bool SupportsTouch() {
    return fed.supportsTouch;
}

int TouchCount() {
    return static_cast<int>(frame.touches.size());
}

const Touch& GetTouch(int index) {
    if (index < 0 || index >= TouchCount())
        throw Base::RangeError("There is no touch {}.", index);
    return frame.touches[static_cast<size_t>(index)];
}

Vec2 MousePosition() {
    return frame.mouse;
}

bool IsMouseHeld(MouseButton button) {
    if (button == MouseButton::Right)
        return frame.isRightHeld;
    // The count is checked first because GetTouch throws on an empty list. Once an ended oldest
    // touch is removed, the next one stands in, so the button can be held again without a new
    // press.
    return TouchCount() > 0 && !GetTouch(0).IsOver();
}

bool WasMousePressed(MouseButton button) {
    if (button == MouseButton::Right)
        return frame.isRightHeld && !frame.wasRightHeld;
    return TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began;
}

bool WasMouseReleased(MouseButton button) {
    if (button == MouseButton::Right)
        return !frame.isRightHeld && frame.wasRightHeld;
    return TouchCount() > 0 && GetTouch(0).IsOver();
}

Vec2 Wheel() {
    return frame.wheel;
}

bool WasKeyPressed(Key key) {
    return std::ranges::any_of(frame.keystrokes, [key](const Keystroke& stroke) { return stroke.key == key; });
}

bool WasKeyReleased(Key key) {
    return std::ranges::count(frame.released, key) > 0;
}

bool IsKeyHeld(Key key) {
    return std::ranges::count(frame.held, key) > 0;
}

std::span<const Keystroke> Keystrokes() {
    return frame.keystrokes;
}

void DiscardKeystrokes() {
    // WasKeyPressed reads the same list and is false afterwards; held and released keys stay.
    frame.keystrokes.clear();
}

std::string Clipboard() {
    return clipboard.read ? clipboard.read() : clipboard.local;
}

void SetClipboard(const std::string& text) {
    if (clipboard.write)
        clipboard.write(text);
    else
        clipboard.local = text;
}

void Feed::SetSupportsTouch(bool value) {
    fed.supportsTouch = value;
}

void Feed::TouchDown(int fingerId, Vec2 position) {
    Report(fingerId, TouchPhase::Began, position);
}

void Feed::TouchMove(int fingerId, Vec2 position) {
    Report(fingerId, TouchPhase::Moved, position);
}

void Feed::TouchUp(int fingerId, Vec2 position) {
    Report(fingerId, TouchPhase::Ended, position);
}

void Feed::CancelTouches() {
    // Reports still queued are dropped, so a touch that no frame has shown yet never appears.
    fed.touches.clear();
    for (const Touch& touch : frame.touches)
        fed.touches.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    fed.rightButton = {false};
    fed.held.clear();
}

void Feed::MouseDown(MouseButton button, Vec2 position) {
    fed.mouse = position;
    if (button == MouseButton::Left)
        TouchDown(kMouseFinger, position);
    else
        fed.rightButton.push_back(true);
}

void Feed::MouseMove(Vec2 position) {
    TouchMove(kMouseFinger, position);
}

void Feed::MouseUp(MouseButton button, Vec2 position) {
    fed.mouse = position;
    if (button == MouseButton::Left)
        TouchUp(kMouseFinger, position);
    else
        fed.rightButton.push_back(false);
}

void Feed::Wheel(Vec2 notches) {
    fed.wheel += notches;
}

void Feed::KeyPress(Key key) {
    fed.keystrokes.push_back({key, {}});
    fed.released.push_back(key);
}

void Feed::KeyDown(Key key) {
    fed.keystrokes.push_back({key, {}});
    if (std::ranges::count(fed.held, key) == 0)
        fed.held.push_back(key);
}

void Feed::KeyUp(Key key) {
    // A key that goes down and up between two samples counts as pressed and released, but never as
    // held.
    std::erase(fed.held, key);
    fed.released.push_back(key);
}

void Feed::Text(std::string text) {
    fed.keystrokes.push_back({std::nullopt, std::move(text)});
}

void Feed::UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    clipboard.read = std::move(read);
    clipboard.write = std::move(write);
}

}  // namespace Engine::Input
