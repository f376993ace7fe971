#pragma once

#include "Engine/Forward.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class MouseButton { Left, Right };
// Back is also Escape. The letters are keys as they are pressed, apart from the text that they type.
enum class Key {
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
    Up,
    Down,
    Shift,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z
};

// A finger, or the mouse while its left button is down. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// A key, or else a piece of typed text.
struct Keystroke {
    std::optional<Key> key;
    std::string text;
};

}  // namespace Engine

// What the player does in this frame. Reading consumes nothing.
namespace Engine::Input {

inline constexpr int kMouseFinger = 0;

// Oldest first. However quick a tap is, it begins in one frame and ends in a later one.
std::span<const Touch> Touches();
int TouchCount();
const Touch& GetTouch(int index);

// Whether the device has a touch screen.
bool SupportsTouch();

// The oldest touch stands in for the mouse and its left button.
Vec2 MousePosition();
bool IsMouseHeld(MouseButton button = MouseButton::Left);
bool WasMousePressed(MouseButton button = MouseButton::Left);
bool WasMouseReleased(MouseButton button = MouseButton::Left);
// In notches; y is positive away from the player.
Vec2 Wheel();

// Key::Back is Escape. A key held down presses again as it repeats.
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
bool IsKeyHeld(Key key);
std::span<const Keystroke> Keystrokes();
// Whoever reads after this, in this frame, finds none.
void DiscardKeystrokes();

std::string Clipboard();
void SetClipboard(const std::string& text);

// For the window, the play driver and tests. What is fed shows from the next frame on.
namespace Feed {

void SetSupportsTouch(bool value);
// Fingers other than the mouse count from 1.
void TouchDown(int fingerId, Vec2 position);
void TouchMove(int fingerId, Vec2 position);
void TouchUp(int fingerId, Vec2 position);
// The focus is gone: whatever is down ends without a click.
void CancelTouches();

void MouseDown(MouseButton button, Vec2 position);
void MouseMove(Vec2 position);
void MouseUp(MouseButton button, Vec2 position);
void Wheel(Vec2 notches);

// Down and up in the same frame.
void KeyPress(Key key);
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string text);

// Until this is called the clipboard is the process's own. Empty functions go back to that.
void UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write);

}  // namespace Feed

}  // namespace Engine::Input
