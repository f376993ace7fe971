/*
 * Declares a backdrop that looks up its colour sets by rarity and remembers the set it last
 * painted.
 */
#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/PetTypes.h"

namespace Game {

// The full-screen backdrop of a pet's reveal, in the colours of its rarity.
class RarityBackdrop : public Engine::Behaviour {
public:
    void Set(PetRarity rarity);
    void BlendTo(PetRarity rarity);
    void ShowHalos(bool visible);

    void TintShine(PetRarity rarity);
    void PlayShine();
    void StopShine();

private:
    struct Colors {
        Base::Color bottom;
        Base::Color top;
        Base::Color halo;
        Base::Color shine;

        DESCRIBE_RECORD(Colors, bottom, top, halo, shine)
    };

    // The rarity's number is the index, so `rarities` needs an entry for each rarity, in the
    // enum's order. A missing one throws.
    const Colors& ColorsOf(PetRarity rarity) const { return rarities.at(static_cast<size_t>(rarity)); }
    void Paint(const Colors& colors);
    Engine::Routine PlayBackgroundColorAnim(Colors target);

    std::vector<Colors> rarities;
    float backgroundColorTransitionDuration = 0.5f;
    Engine::Ref<Engine::Image> background;
    std::vector<Engine::Ref<Engine::Image>> halos;
    std::vector<Engine::Ref<Engine::ParticleSystem>> rarityShines;

    // What Paint last put on screen, even halfway through a blend. A new blend starts here, so
    // interrupting one causes no jump.
    Colors shown;
    Engine::RoutineHandle blend;

    DESCRIBE(RarityBackdrop, Engine::Behaviour, rarities, backgroundColorTransitionDuration, background, halos,
             rarityShines)
};

}  // namespace Game
