/*
 * Shows a list of pets in small frames and can make that list the deck. RefreshDisplay stores the
 * pets in m_PetDatas, and AssignLoadout hands them to ReplaceDeck, so the pets assigned are the
 * ones last shown.
 */
#include "Game/UI/Pets/UICompanionsLoadout.h"

#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/Pets/UIPetFrame_V2.h"

namespace Game {

REGISTER(UICompanionsLoadout)

void UICompanionsLoadout::RefreshDisplay(std::span<const Base::Ref<PetData>> pets) {
    for (size_t place = 0; place < m_PetDatas.size(); ++place) {
        m_PetDatas[place] = place < pets.size() ? pets[place] : Base::Ref<PetData>();
        // There must be a frame for each place of the deck, or at() throws.
        petFrames.at(place)->SetPetData(m_PetDatas[place], UIPetFrame_V2::EggGaugeDisplay::Full);
    }
}

bool UICompanionsLoadout::RenderAhead(std::span<const Base::Ref<PetData>> pets,
                                      const UIPetFrame_V2::RenderImage& render) const {
    for (size_t place = 0; place < std::min(pets.size(), petFrames.size()); ++place) {
        if (pets[place] && petFrames[place]->RenderAhead(*pets[place], UIPetFrame_V2::EggGaugeDisplay::Full, render))
            return true;
    }
    return false;
}

void UICompanionsLoadout::AssignLoadout() {
    ReplaceDeck(m_PetDatas);
}

void ReplaceDeck(std::span<const Base::Ref<PetData>> pets) {
    // Whoever hears of a removal may rewrite the list that was handed in.
    const PetDatas wanted(pets.begin(), pets.end());
    // A pet that is in both the old and the new deck is taken out and added again, which lets it
    // change slots.
    for (const auto& pet : PetsList::Instance()->GetEquippedPets())
        pet->RemoveFromDeck();
    for (int slot = 0; slot < std::ssize(wanted); ++slot) {
        // An empty entry leaves a gap and moves nobody up: of {A, none, B}, B goes to slot 2.
        if (wanted[slot])
            wanted[slot]->AddToDeck(slot);
    }
}

}  // namespace Game
