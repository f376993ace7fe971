/*
 * Turns on collisions for a particle system and hands it a top plane in slot 0 and a bottom plane
 * in slot 1.
 */
#include "Game/Effects/Motion/ParticlesLimiter.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Game {

REGISTER(ParticlesLimiter)

void ParticlesLimiter::SetLimits(const Engine::Ref<Engine::SceneObject>& top,
                                 const Engine::Ref<Engine::SceneObject>& bottom) {
    particleSystem->collides = true;
    if (top)
        particleSystem->SetCollisionPlane(0, top);
    if (bottom)
        particleSystem->SetCollisionPlane(1, bottom);
}

}  // namespace Game
