#pragma once

#include "Base/FunctionRef.h"

// The runtime's side of Time.h.
namespace Engine::Clock {

void Reset();
// Real time passes, with or without a frame.
void Pass(double realSeconds);
void BeginFrame(double realSeconds);
// Calls `step` once for each fixed step that has come due.
void RunFixedSteps(Base::FunctionRef<void()> step);

}  // namespace Engine::Clock
