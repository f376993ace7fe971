/*
 * Paints the reveal's two-colour background and its halos, either at once or over a timed blend.
 * Both ways end in Paint, which records the colours on screen so that the next blend can start
 * from them. The shine particles stand apart: a blend carries their colour along but only
 * TintShine applies it.
 */
#include "Game/Pets/Reveal/RarityBackdrop.h"

#include "Base/Maths.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"

namespace Game {

REGISTER(RarityBackdrop)

void RarityBackdrop::Set(PetRarity rarity) {
    // A blend still running would paint over these colours on its next frame.
    blend.Stop();
    Paint(ColorsOf(rarity));
}

void RarityBackdrop::BlendTo(PetRarity rarity) {
    RestartRoutine(blend, PlayBackgroundColorAnim(ColorsOf(rarity)));
}

Engine::Routine RarityBackdrop::PlayBackgroundColorAnim(Colors target) {
    // This must be a copy, since Paint overwrites `shown` during the blend.
    const Colors start = shown;
    for (float t = 0; t < backgroundColorTransitionDuration; t += Engine::Time::Delta()) {
        const float share = t / backgroundColorTransitionDuration;
        Paint({.bottom = Base::Lerp(start.bottom, target.bottom, share),
               .top = Base::Lerp(start.top, target.top, share),
               .halo = Base::Lerp(start.halo, target.halo, share),
               .shine = target.shine});
        co_await NextFrame();
    }
    // The loop ends before the share reaches 1, so this lands on the exact target. With a duration
    // of 0 it is the only paint.
    Paint(target);
}

void RarityBackdrop::Paint(const Colors& colors) {
    shown = colors;
    background->bottomColor = colors.bottom;
    background->topColor = colors.top;
    for (const auto& halo : halos)
        halo->color = colors.halo;
}

void RarityBackdrop::ShowHalos(bool visible) {
    for (const auto& halo : halos)
        halo->Owner().SetActive(visible);
}

void RarityBackdrop::TintShine(PetRarity rarity) {
    for (const auto& shine : rarityShines)
        shine->startColor = ColorsOf(rarity).shine;
}

void RarityBackdrop::PlayShine() {
    for (const auto& shine : rarityShines)
        shine->Play();
}

void RarityBackdrop::StopShine() {
    for (const auto& shine : rarityShines)
        shine->Stop();
}

}  // namespace Game
