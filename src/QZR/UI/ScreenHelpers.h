#pragma once

#include "Engine/Input/Screen.h"

// The screen's measure, in pixels.
namespace QZR::ScreenHelpers {

inline Base::Vec2 GetRealScreenSize() {
    return Engine::Screen::Size();
}

// Width over height.
inline float GetRealScreenRatio() {
    return GetRealScreenSize().x / GetRealScreenSize().y;
}

}  // namespace QZR::ScreenHelpers
