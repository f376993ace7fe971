#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"

#include <cstddef>

// Lines in the world for developers, drawn over the frame as the main camera sees them, each for a while of game
// time. The game never draws any.
namespace Engine::DebugLines {

// A duration of 0 or less shows the line in the next frame only.
void Draw(Base::Vec3 from, Base::Vec3 to, Base::Color color, float duration = 0);
// The lines still to be shown.
size_t Count();

}  // namespace Engine::DebugLines
