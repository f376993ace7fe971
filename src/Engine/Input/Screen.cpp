/*
 * Keeps the size, density, safe area and display size of the screen in one `state`, which the
 * setters change at once and a runtime shutdown puts back to its defaults. The safe area and
 * display size are optional, and while unset they are worked out from the current size at each
 * call.
 */
#include "Engine/Input/Screen.h"

#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Runtime.h"

namespace Engine::Screen {
namespace {

constexpr float kUsualDpi = 160;

struct State {
    int width = 540;
    int height = 960;
    float dpi = kUsualDpi;
    std::optional<Rect> safeArea;
    std::optional<Base::Vec2Int> display;
};

State state;

void Reset() {
    state = {};
}

AT_STARTUP(Runtime::onShutdown.Add(&Reset));

}  // namespace

int Width() {
    return state.width;
}

int Height() {
    return state.height;
}

Vec2 Size() {
    return {state.width, state.height};
}

float Dpi() {
    return state.dpi;
}

Rect SafeArea() {
    return state.safeArea.value_or(Rect{Vec2(0), Size()});
}

Base::Vec2Int DisplaySize() {
    return state.display.value_or(Base::Vec2Int(state.width, state.height));
}

Orientation GetOrientation() {
    // A square screen counts as portrait, and Unknown is never returned.
    return state.width > state.height ? Orientation::Landscape : Orientation::Portrait;
}

Base::Vec2Int ParseSize(std::string_view text) {
    constexpr int kLargest = 8192;
    const size_t cross = text.find('x');
    const auto width = Base::TryParseInt(text.substr(0, cross));
    // Without an 'x' the height stays empty and the text is refused. "540x960" splits at index 3
    // into 540 and 960.
    const auto height = cross == std::string_view::npos ? std::nullopt : Base::TryParseInt(text.substr(cross + 1));
    if (!width || !height || std::min(*width, *height) < 1 || std::max(*width, *height) > kLargest)
        throw Base::FormatError("'{}' is not a size such as 540x960.", text);
    return {*width, *height};
}

void SetSize(int width, int height) {
    // Neither side falls below 1, so a ratio of the two never divides by zero.
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
}

void SetDpi(float dpi) {
    state.dpi = dpi > 0 ? dpi : kUsualDpi;
}

void SetDisplaySize(std::optional<Base::Vec2Int> pixels) {
    state.display = pixels;
}

void SetSafeArea(std::optional<Rect> area) {
    state.safeArea = area;
}

}  // namespace Engine::Screen
