#pragma once

#include "Engine/Scene/Behaviour.h"

namespace QZR {

// Switches its object off as soon as it is made: for what a scene keeps ready but hidden, visible while it is edited.
class AutoDeactivation : public Engine::Behaviour {
private:
    void OnCreate() override;

    DESCRIBE(AutoDeactivation, Engine::Behaviour)
};

}  // namespace QZR
