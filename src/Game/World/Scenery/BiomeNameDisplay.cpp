/*
 * Runs the reveal of a biome's name as one coroutine: delay, uncovering, display and fade, 7
 * seconds in all with the default times. A newly set biome restarts it from the beginning, unless
 * the biome comes from a load, and an opening popup ends it. Reset is the common starting point,
 * with the mask closed and the particles gone.
 */
#include "Game/World/Scenery/BiomeNameDisplay.h"

#include "Base/Maths.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Time.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Popups/Popup.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(BiomeNameDisplay)

void BiomeNameDisplay::OnEnable() {
    WorldManager::onBiomeSet.Add(this, &BiomeNameDisplay::OnBiomeSet);
    Popup::onPopupOpening.Add(this, &BiomeNameDisplay::OnPopupOpening);
}

void BiomeNameDisplay::OnDisable() {
    WorldManager::onBiomeSet.Remove(this, &BiomeNameDisplay::OnBiomeSet);
    Popup::onPopupOpening.Remove(this, &BiomeNameDisplay::OnPopupOpening);
}

void BiomeNameDisplay::OnBiomeSet(Biome& biome, bool load) {
    if (!load)
        Hollowpine::StopAndStartCoroutine(this, reveal, RevealBiomeName(&biome));
}

void BiomeNameDisplay::OnPopupOpening(Popup&) {
    // The routine has to end before the reset, or its next frame would open the mask again.
    Hollowpine::DestroyCoroutine(this, reveal);
    Reset();
}

void BiomeNameDisplay::Reset() {
    mask->SetAnchorMax({0, 1});
    revealVFX->StopAndClear();
}

Engine::Routine BiomeNameDisplay::RevealBiomeName(Engine::Ref<Biome> biome) {
    Reset();
    co_await Engine::Seconds(revealDelay);

    onBiomeNameDisplay.Raise();
    revealVFX->Play();
    // An earlier run may have left the label clear or half faded, and Reset does not touch its
    // colour.
    biomeName->SetColor(Base::kWhite);
    biomeName->SetText(biome->BiomeName());
    for (float time = 0; time < revealDuration;) {
        time += Engine::Time::Delta();
        mask->SetAnchorMax({time / revealDuration, 1});
        co_await Engine::NextFrame();
    }
    // The last step of the loop can overshoot: frames of 0.4 seconds end at 1.2 of a duration of
    // 1. This sets the exact width.
    mask->SetAnchorMax({1, 1});
    co_await Engine::Seconds(displayDuration);

    for (float time = 0; time < fadeDuration;) {
        time += Engine::Time::Delta();
        // Clamped, as the last frame can take the time past the duration and the alpha below 0.
        biomeName->SetColor(Base::kWhite.WithAlpha(Base::Clamp01(1 - time / fadeDuration)));
        co_await Engine::NextFrame();
    }
    biomeName->SetColor(Base::kClear);
    revealVFX->StopAndClear();
}

}  // namespace Game
