#include "Engine/Input/Screen.h"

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

Orientation GetOrientation() {
    return state.width > state.height ? Orientation::Landscape : Orientation::Portrait;
}

void SetSize(int width, int height) {
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
}

void SetDpi(float dpi) {
    state.dpi = dpi > 0 ? dpi : kUsualDpi;
}

void SetSafeArea(std::optional<Rect> area) {
    state.safeArea = area;
}

}  // namespace Engine::Screen
