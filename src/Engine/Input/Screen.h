#pragma once

#include "Engine/Forward.h"

#include <optional>

namespace Engine {

enum class Orientation { Unknown, Portrait, Landscape };

}  // namespace Engine

// The surface that the game is shown on, in pixels from its bottom left corner.
namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();
// Dots per inch; never 0.
float Dpi();
// The part that no notch or rounded corner hides.
Rect SafeArea();
Orientation GetOrientation();
// The native pixels of the display that the game is shown on, which the game's window may only fill a part of.
Base::Vec2Int DisplaySize();

// "540x960", as a command line gives it. Throws FormatError.
Base::Vec2Int ParseSize(std::string_view text);

// For the window, the play driver and tests. A shutdown goes back to 540 x 960, all of it safe.
void SetSize(int width, int height);
// A density that is not above 0 is taken as unknown, and a usual one stands in.
void SetDpi(float dpi);
// With nothing, the display is the screen.
void SetDisplaySize(std::optional<Base::Vec2Int> pixels);
// With nothing, the whole screen is safe.
void SetSafeArea(std::optional<Rect> area);

}  // namespace Engine::Screen
