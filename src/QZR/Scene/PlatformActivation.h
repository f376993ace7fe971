#pragma once

#include "Engine/Application.h"
#include "Engine/Scene/Behaviour.h"

#include <vector>

namespace QZR {

// Shows its object only on some platforms, or on all but some, once, as it is made.
class PlatformActivation : public Engine::Behaviour {
public:
    std::vector<Engine::Application::Platform> platforms;
    // True: active on the listed platforms alone. False: active everywhere else.
    bool activate = false;

private:
    void OnCreate() override;

    DESCRIBE(PlatformActivation, Engine::Behaviour, platforms, activate)
};

}  // namespace QZR
