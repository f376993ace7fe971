/*
 * Creates one nameless host object on demand and runs the routines handed in on it.
 */
#include "QZR/Core/CoroutineStarter.h"

#include "Engine/Scene/SceneObject.h"

namespace QZR {

REGISTER(CoroutineStarter)

Engine::RoutineHandle CoroutineStarter::Start(Engine::Routine routine) {
    // A destroyed host may still be referred to until the frame ends, so both are tested.
    if (!cachedCoroutineStarter || cachedCoroutineStarter->Owner().IsDestroyed()) {
        cachedCoroutineStarter = Engine::SceneObject::Create("").Add<CoroutineStarter>();
        cachedCoroutineStarter->Owner().KeepAcrossScenes();
    }
    return cachedCoroutineStarter->StartRoutine(std::move(routine));
}

void CoroutineStarter::Stop(const Engine::RoutineHandle& handle) {
    if (handle)
        handle.Stop();
}

}  // namespace QZR
