/*
 * Replays one particle burst, scaled to the world, whenever WorldManager raises its golden touch
 * event while this behaviour is enabled.
 */
#include "Game/World/Look/GoldenTouchWorldFeedback.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(GoldenTouchWorldFeedback)

void GoldenTouchWorldFeedback::OnEnable() {
    WorldManager::onGoldenTouchWorldFeedback.Add(this, &GoldenTouchWorldFeedback::Burst);
}

void GoldenTouchWorldFeedback::OnDisable() {
    WorldManager::onGoldenTouchWorldFeedback.Remove(this, &GoldenTouchWorldFeedback::Burst);
}

void GoldenTouchWorldFeedback::Burst(int worldSize) {
    // With the default factor a world of size 9 gives a scale of 4.5. Clearing before playing
    // restarts a burst still under way.
    Owner().SetLocalScale(Base::Vec3(static_cast<float>(worldSize) * sizeFactor));
    particleSystem->StopAndClear();
    particleSystem->Play();
}

}  // namespace Game
