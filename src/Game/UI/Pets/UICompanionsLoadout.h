#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/PetDeck.h"
#include "Game/UI/Pets/UIPetFrame_V2.h"

#include <span>

namespace Game {

class PetData;

// A small frame for each place of a loadout.
class UICompanionsLoadout : public Engine::Behaviour {
public:
    // The places past the end of `pets` are empty.
    void RefreshDisplay(std::span<const Base::Ref<PetData>> pets);
    void Reset() { RefreshDisplay({}); }
    // Renders the pictures that RefreshDisplay(pets) would show, through `render`, up to the first that renders
    // anything; says whether one did.
    bool RenderAhead(std::span<const Base::Ref<PetData>> pets, const UIPetFrame_V2::RenderImage& render) const;
    // Makes these pets the deck. The index of the current loadout stays.
    void AssignLoadout();

private:
    std::vector<Engine::Ref<UIPetFrame_V2>> petFrames;
    std::array<Base::Ref<PetData>, PetDeck::kNbSlots> m_PetDatas;

    DESCRIBE(UICompanionsLoadout, Engine::Behaviour, petFrames, AssignLoadout)
};

// Empties the deck, then puts each pet in the slot of its index.
void ReplaceDeck(std::span<const Base::Ref<PetData>> pets);

}  // namespace Game
