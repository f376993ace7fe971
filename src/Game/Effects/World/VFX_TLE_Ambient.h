#pragma once

#include "Engine/Scene/Component.h"

namespace Game {

// What hangs in the air during a time-limited event: its particles, and its own flare in place of the usual one.
class VFX_TLE_Ambient : public Engine::Component {
public:
    // Once, by the game's start: from then on it follows the event's phases.
    void Init();
    void CheckShouldDisplayVFX();
    void DisplayVFX();
    void HideVFX();

private:
    void OnDestroy() override;
    void ShowEventFlare(bool shown);

    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    Engine::Ref<Engine::Image> m_LenseFlareTLE;
    Engine::Ref<Engine::Image> m_LenseFlareDefault;

    DESCRIBE(VFX_TLE_Ambient, Engine::Component, m_ParticleSystem, m_LenseFlareTLE, m_LenseFlareDefault)
};

}  // namespace Game
