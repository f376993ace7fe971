#pragma once

#include "Engine/Scene/Behaviour.h"

namespace QZR {

// Hosts the routines of code that is not a behaviour.
class CoroutineStarter : public Engine::Behaviour {
public:
    // On a shared host that outlives scene loads.
    static Engine::RoutineHandle Start(Engine::Routine routine);
    static void Stop(const Engine::RoutineHandle& handle);

private:
    using Behaviour::Start;

    static inline Base::Ref<CoroutineStarter> cachedCoroutineStarter;
};

}  // namespace QZR
