/*
 * Starts and stops the routines that a behaviour hosts, keeping their handles so that they can be
 * stopped together, and hands the behaviour to Updates.
 */
#include "Engine/Scene/Behaviour.h"

#include "Base/Log.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Updates.h"

namespace Engine {

REGISTER(Behaviour)

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    RoutineHandle handle;
    RestartRoutine(handle, std::move(routine));
    return handle;
}

void Behaviour::RestartRoutine(RoutineHandle& handle, Routine routine) {
    // Emptied before the stop, so a refused start below leaves no stale handle behind.
    std::exchange(handle, {}).Stop();
    if (!Owner().IsActiveInHierarchy() || IsDestroyed())
        return Base::Log::Warning("No routine can start on {}, which is inactive.", Owner().Path());

    std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    Scheduler::Start(std::move(routine), typeid(*this), [this, &handle](const RoutineHandle& started) {
        handle = started;
        routines.push_back(started);
    });
}

void Behaviour::StopAllRoutines() {
    // The list is taken out first, so a change to it during the stops cannot upset this loop.
    for (const RoutineHandle& routine : std::exchange(routines, {}))
        routine.Stop();
}

void Behaviour::Schedule() {
    Updates::Admit(*this);
}

}  // namespace Engine
