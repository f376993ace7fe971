#pragma once

#include "Engine/Scene/Behaviour.h"

namespace QZR {

// Restarts the game within the process, at its first frame: of the objects kept across scenes only the services stay,
// and the first scene is loaded again. Statics and data assets are not touched.
class CleanDDOL : public Engine::Behaviour {
public:
    // Before anything is destroyed.
    static inline Base::Event<> onGameReset;

private:
    void Start() override { StartRoutine(Restart()); }
    Engine::Routine Restart();
};

}  // namespace QZR
