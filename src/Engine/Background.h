#pragma once

#include <functional>

// Work beside the main thread, and the way back to it.
namespace Engine::Background {

// Runs `work` on another thread, then `done` on the main thread at the start of a later frame, even when `work` threw.
// `work` must touch no object, reference or event. `done` never leaves the main thread, so it may hold references.
void Run(std::function<void()> work, std::function<void()> done = {});

// Runs `action` on the main thread at the start of the next frame. Any thread may post.
void Post(std::function<void()> action);

// Blocks until no work is running.
void WaitUntilIdle();

// For the runtime: runs what has come due, and forgets all that is left.
void Deliver();
void Reset();

}  // namespace Engine::Background
