#pragma once

#include "Engine/Input/Input.h"
#include "play/driver/Driver.h"

// What a hand does, through the real input path. Points are screen pixels. Each runs the frames that it takes.
namespace Play {

// From fractions of the screen, counted from the top left.
Base::Vec2 ScreenPoint(double x, double y);

void Tap(Driver& driver, Base::Vec2 point);
void Swipe(Driver& driver, Base::Vec2 from, Base::Vec2 to, double seconds,
           Engine::MouseButton button = Engine::MouseButton::Left);
void PressBack(Driver& driver);

}  // namespace Play
