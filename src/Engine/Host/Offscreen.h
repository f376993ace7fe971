#pragma once

#include "Engine/Rendering/Gpu/Picture.h"

// Drawing with no window and no display: for screenshots, tests and benchmarks.
namespace Engine::Offscreen {

// Makes a context for the rest of the process, unless there is one.
void EnsureContext();

// The frame as it stands, at the size of the screen.
Picture Capture();

}  // namespace Engine::Offscreen
