/*
 * Runs a particle effect while one power-up is in use and switches its particle size and rate when
 * the player swipes. Power-up events start and stop it through SetInUse, while Update polls the
 * touch trail and calls SetSwipe when the stored state differs. The emitting area is set
 * separately, once the game has loaded.
 */
#include "Game/Effects/Motion/AnimeRays.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/Touch/TouchTrail.h"
#include "Game/PowerUps/PowerUp.h"
#include "Game/PowerUps/PowerUpsManager.h"

namespace Game {
namespace {

constexpr Engine::ParticleRange kIdleSize{0.05f, 0.1f};
constexpr Engine::ParticleRange kSwipeSize{0.1f, 0.2f};

}  // namespace

REGISTER(AnimeRays)

void AnimeRays::OnEnable() {
    GameManager::onGameLoaded.Add(this, &AnimeRays::OnGameLoaded);
    PowerUpsManager::onPowerUpInUse.Add(this, [this](PowerUp& powerUp) { OnPowerUpInUse(powerUp.ID()); });
    PowerUpsManager::onPowerUpEndUse.Add(this, [this](PowerUp& powerUp) { OnPowerUpEndUse(powerUp.ID()); });
}

void AnimeRays::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    PowerUpsManager::onPowerUpInUse.RemoveAll(this);
    PowerUpsManager::onPowerUpEndUse.RemoveAll(this);
}

void AnimeRays::OnGameLoaded() {
    // The anchors span the area in world units, and dividing by WorldPerUnit turns that into the
    // particle system's own: 10 by 20 at 0.5 becomes 20 by 40.
    const Base::Vec2 area = anchorTopRight->Position() - anchorBottomLeft->Position();
    particleSystem->shapeScale = Base::Vec3(area / particleSystem->WorldPerUnit(), 0);
}

void AnimeRays::OnPowerUpInUse(PowerUpID powerUp) {
    if (powerUp == PowerUpID::ThunderSwipe)
        SetInUse(true);
}

void AnimeRays::OnPowerUpEndUse(PowerUpID powerUp) {
    if (powerUp == PowerUpID::ThunderSwipe)
        SetInUse(false);
}

void AnimeRays::Update() {
    if (inUse && TouchTrail::IsSwiping() != swipe)
        SetSwipe(!swipe);
}

void AnimeRays::SetInUse(bool value) {
    // Goes first so that Play starts with the idle size and rate; if a finger is already swiping,
    // the next Update switches over.
    SetSwipe(false);
    inUse = value;
    particleSystem->StopAndClear();
    if (inUse)
        particleSystem->Play();
}

void AnimeRays::SetSwipe(bool value) {
    swipe = value;
    particleSystem->startSize = swipe ? kSwipeSize : kIdleSize;
    particleSystem->rate = static_cast<float>(swipe ? swipeRate : idleRate);
}

}  // namespace Game
