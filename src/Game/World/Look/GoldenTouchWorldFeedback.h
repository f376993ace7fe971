#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// The burst, as large as the world, with which its blocks turn to gold.
class GoldenTouchWorldFeedback : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Burst(int worldSize);

    Engine::Ref<Engine::ParticleSystem> particleSystem;
    float sizeFactor = 0.5f;

    DESCRIBE(GoldenTouchWorldFeedback, Engine::Behaviour, particleSystem, sizeFactor)
};

}  // namespace Game
