#pragma once

#include "Engine/Scene/Behaviour.h"

#include <vector>

namespace QZR {

// Keeps stand-ins for components that another part of the game normally brings, such as a camera or a listener for a
// scene opened on its own: each frame, a stand-in is switched off while another component of its class (or of one
// derived from it) is on an active object, and back on when none is left. Each change is logged.
class FallbackComponent : public Engine::Behaviour {
public:
    std::vector<Engine::OptionalRef<Engine::Component>> componentsToManage;

private:
    void Update() override;
    static void Manage(Engine::Component& fallback);

    DESCRIBE(FallbackComponent, Engine::Behaviour, componentsToManage)
};

}  // namespace QZR
