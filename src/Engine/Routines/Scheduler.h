#pragma once

#include "Engine/Routines/Routine.h"

#include <typeinfo>

// Resumes the routines that behaviours have started, in the order of their starting.
namespace Engine::Scheduler {

// Calls `onListed` with the routine's handle, then runs its first step. `host` names it in the log.
void Start(Routine routine, const std::type_info& host, const std::function<void(const RoutineHandle&)>& onListed);

void Resume();
void ResumeAtEndOfFrame();
void Reset();

}  // namespace Engine::Scheduler
