#pragma once

#include "Engine/Scene/Behaviour.h"

// The way to run a routine that must never run twice at once: its handle is kept in a field.
//     StopAndStartCoroutine(this, fade, CoFade());
namespace Hollowpine {

// On an inactive object the old routine stops, nothing starts, and the field keeps the stopped handle.
void StopAndStartCoroutine(const Base::Ref<Engine::Behaviour>& host, Engine::RoutineHandle& coroutine,
                           Engine::Routine function);
// Stops the routine and empties the field.
void DestroyCoroutine(const Base::Ref<Engine::Behaviour>& host, Engine::RoutineHandle& coroutine);

// Runs a routine to its end without waiting for anything; false when it has paused `maxYields` times first.
// One that awaits a started routine throws NotSupportedError.
bool RunCoroutineWithoutYields(Engine::Routine enumerator, int maxYields);

}  // namespace Hollowpine
