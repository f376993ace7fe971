#pragma once

#include "Engine/Scene/Component.h"

namespace Game {

// The aura of a legendary pet or of its egg.
class VFX_LegendaryPet : public Engine::Component {
public:
    void Play();
    // With `autoClear`, its particles vanish at once.
    void Stop(bool autoClear);

    int ID = -1;

private:
    Engine::Ref<Engine::ParticleSystem> particleSystem;

    DESCRIBE(VFX_LegendaryPet, Engine::Component, particleSystem, ID)
};

}  // namespace Game
