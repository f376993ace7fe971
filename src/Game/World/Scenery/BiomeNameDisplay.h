#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class Biome;
class Popup;

// Uncovers the name of a newly drawn biome from left to right, and lets it fade. A popup that opens meanwhile puts it
// away at once: it would stand half under the popup's edge.
class BiomeNameDisplay : public Engine::Behaviour {
public:
    static inline Base::Event<> onBiomeNameDisplay;

    void Reset();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Reset(); }
    void OnBiomeSet(Biome& biome, bool load);
    void OnPopupOpening(Popup&);
    Engine::Routine RevealBiomeName(Engine::Ref<Biome> biome);

    Engine::Ref<Engine::Label> biomeName;
    Engine::Ref<Engine::RectTransform> mask;
    Engine::Ref<Engine::ParticleSystem> revealVFX;
    float revealDelay = 1;
    float revealDuration = 1;
    float displayDuration = 4;
    float fadeDuration = 1;
    Engine::RoutineHandle reveal;

    DESCRIBE(BiomeNameDisplay, Engine::Behaviour, biomeName, mask, revealVFX, revealDelay, revealDuration,
             displayDuration, fadeDuration)
};

}  // namespace Game
