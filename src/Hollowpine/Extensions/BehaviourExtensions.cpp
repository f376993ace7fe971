/*
 * Starts, replaces and stops routines through a handle that the caller keeps, and can also step a
 * routine to its end within one call.
 */
#include "Hollowpine/Extensions/BehaviourExtensions.h"

#include "Base/Errors.h"
#include "Engine/Scene/SceneObject.h"

namespace Hollowpine {

void StopAndStartCoroutine(const Base::Ref<Engine::Behaviour>& host, Engine::RoutineHandle& coroutine,
                           Engine::Routine function) {
    if (host->Owner().IsActiveInHierarchy())
        host->RestartRoutine(coroutine, std::move(function));
    else if (coroutine)
        coroutine.Stop();
}

void DestroyCoroutine(const Base::Ref<Engine::Behaviour>&, Engine::RoutineHandle& coroutine) {
    // The field is emptied before the stop, so code that runs during the stop already sees no
    // routine in it.
    if (const Engine::RoutineHandle stopped = std::exchange(coroutine, {}))
        stopped.Stop();
}

bool RunCoroutineWithoutYields(Engine::Routine enumerator, int maxYields) {
    // Each pause is counted from 1. With maxYields 3, a routine that pauses twice gives true, and
    // one that reaches a third pause is left there and gives false.
    for (int yields = 1; enumerator.Step(); ++yields) {
        if (enumerator.CurrentWait().kind == Engine::Routine::Wait::Kind::Handle)
            throw Base::NotSupportedError(
                "RunCoroutineWithoutYields cannot run a routine that starts another timed routine inside itself.");
        if (yields >= maxYields)
            return false;
    }
    return true;
}

}  // namespace Hollowpine
