#pragma once

#include "Base/FunctionRef.h"

struct ImDrawData;

// The engine's side of the immediate-mode interface: the pass that the frame runs, and what the renderer draws of it.
namespace Engine::Gui::Pass {

// Runs the GUI hooks of the frame inside one pass. A pass in which nothing is drawn costs nothing.
void Run(Base::FunctionRef<void()> hooks);
// What the last pass drew, for the renderer; null when it drew nothing.
ImDrawData* DrawData();

}  // namespace Engine::Gui::Pass
