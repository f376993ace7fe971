#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// Switches objects on, or off, a while after each time that it is enabled.
class ToggleGameObjectsInSeconds : public Engine::Behaviour {
private:
    void OnEnable() override { RestartRoutine(routine, Toggle()); }
    void OnDisable() override { routine.Stop(); }
    Engine::Routine Toggle();

    std::vector<Engine::Ref<Engine::SceneObject>> behaviours;
    float secondsToWait = 0;
    bool enable = true;
    Engine::RoutineHandle routine;

    DESCRIBE(ToggleGameObjectsInSeconds, Engine::Behaviour, behaviours, secondsToWait, enable)
};

}  // namespace Game
