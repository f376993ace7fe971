#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class Biome;

// The sparks that drift around the worlds of a special biome.
class SpecialBiomeVFX : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBiomeSet(Biome& biome, bool load);
    void OnTimeTravelStarted();

    Engine::Ref<Engine::ParticleSystem> particleSystem;

    DESCRIBE(SpecialBiomeVFX, Engine::Behaviour, particleSystem)
};

}  // namespace Game
