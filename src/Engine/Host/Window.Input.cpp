/*
 * Turns SDL's mouse, wheel, touch, key and text events into calls to the engine's input feed.
 * FeedInput sorts events by type and hands them to a helper where they need translating. Mouse and
 * finger positions both end up in screen units counted from the bottom left, whereas SDL counts
 * from the top left.
 */
#include "Engine/Host/Window.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"

#include <SDL.h>

#include <optional>

namespace Engine {

namespace {

namespace Feed = Input::Feed;

struct Binding {
    SDL_Keycode code;
    Key key;
    // When false, the entry matches with or without Ctrl.
    bool needsControl = false;
};

constexpr Binding kBindings[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_a, Key::SelectAll, true},   {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},    {SDLK_v, Key::Paste, true},       {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_LSHIFT, Key::Shift},        {SDLK_RSHIFT, Key::Shift},
    {SDLK_TAB, Key::Tab},
};

// The table is searched before the ranges, so Ctrl+A gives SelectAll, while a plain A fails that
// entry and falls through to the letters. Ctrl+B is in neither and gives nothing.
std::optional<Key> KeyOf(const SDL_Keysym& keysym) {
    const bool hasControl = (keysym.mod & KMOD_CTRL) != 0;
    for (const Binding& binding : kBindings) {
        if (binding.code == keysym.sym && (!binding.needsControl || hasControl))
            return binding.key;
    }
    // Relies on F1 to F12 being consecutive in Key as they are in SDL: F3 is two past F1. The
    // letters below need the same of A to Z.
    if (keysym.sym >= SDLK_F1 && keysym.sym <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (keysym.sym - SDLK_F1));
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z && !hasControl)
        return static_cast<Key>(static_cast<int>(Key::A) + (keysym.sym - SDLK_a));
    return std::nullopt;
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym);
    if (!key)
        return;
    if (event.type == SDL_KEYUP)
        return Feed::KeyUp(*key);
    // Holding the back key must not close one screen after another.
    if (!event.repeat || *key != Key::Back)
        Feed::KeyDown(*key);
}

void FeedButton(const SDL_MouseButtonEvent& event, Vec2 position) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
    if (event.state == SDL_PRESSED)
        Feed::MouseDown(button, position);
    else
        Feed::MouseUp(button, position);
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    // Touchpads and other indirect devices report fingers too, but their positions are not places
    // on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Keeps the low 24 bits so that the id fits an int, and adds one, so numbers run from 1 to
    // 16777216 and are never 0.
    const int finger = 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    // SDL gives finger positions as fractions of the window, so 0.25 from the top becomes 0.75 of
    // the height from the bottom.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN)
        Feed::TouchDown(finger, position);
    else if (event.type == SDL_FINGERMOTION)
        Feed::TouchMove(finger, position);
    else
        Feed::TouchUp(finger, position);
}

}  // namespace

void Window::FeedInput(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_MOUSEMOTION: Feed::MouseMove(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: FeedButton(event.button, ToScreen(event.button.x, event.button.y)); break;
    case SDL_MOUSEWHEEL: Feed::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: FeedFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_TEXTINPUT: Feed::Text(event.text.text); break;
    default: break;
    }
}

// On a dense display the window counts in larger units than pixels.
Vec2 Window::ToScreen(int x, int y) const {
    Base::Vec2Int size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // The half aims at the middle of a window unit. In a 400 x 800 window with an 800 x 1600
    // screen, the top left corner (0, 0) becomes (0.5, 799.5), then (1, 1599).
    return (Vec2(x, size.y - 1 - y) + 0.5f) / Vec2(size) * Screen::Size();
}

}  // namespace Engine
