#pragma once

#include "Engine/Scene/Component.h"

namespace Game {

// Keeps an effect between two planes.
class ParticlesLimiter : public Engine::Component {
public:
    // An empty one leaves that plane as it is.
    void SetLimits(const Engine::Ref<Engine::SceneObject>& top, const Engine::Ref<Engine::SceneObject>& bottom);

private:
    Engine::Ref<Engine::ParticleSystem> particleSystem;

    DESCRIBE(ParticlesLimiter, Engine::Component, particleSystem)
};

}  // namespace Game
