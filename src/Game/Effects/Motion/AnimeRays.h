#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/PowerUps/PowerUpID.h"

namespace Game {

// The speed lines across the screen while the thunder swipe runs. They thicken under a swiping finger.
class AnimeRays : public Engine::Behaviour {
public:
    void OnPowerUpInUse(PowerUpID powerUp);
    void OnPowerUpEndUse(PowerUpID powerUp);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGameLoaded();
    void SetInUse(bool value);
    void SetSwipe(bool value);

    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Ref<Engine::SceneObject> anchorBottomLeft;
    Engine::Ref<Engine::SceneObject> anchorTopRight;
    int idleRate = 256;
    int swipeRate = 1024;

    bool swipe = false;
    bool inUse = false;

    DESCRIBE(AnimeRays, Engine::Behaviour, particleSystem, anchorBottomLeft, anchorTopRight, idleRate, swipeRate)
};

}  // namespace Game
