/*
 * Manages the pet deck, its slot locks and the companion loadouts. The deck stores pet IDs, while
 * a loadout stores references to pet data, so each change made through SetPetIDInDeckSlot is
 * copied into the current loadout. SetPetDataInDeck takes the same path, but RestorePetSlot writes
 * to the deck alone.
 */
#include "Game/Data/Player/PlayerData.h"

#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Hollowpine/Extensions/ListExtensions.h"

namespace Game {

const PetDatas& PlayerData::GetPetDatas() const {
    return PetsList::Instance()->GetAllPetDatas();
}

std::vector<BaseData::PetInfo> PlayerData::GetPetInfos() const {
    std::vector<BaseData::PetInfo> infos;
    for (const auto& pet : GetPetDatas())
        infos.push_back(pet->ToPetInfo());
    return infos;
}

bool PlayerData::HasPetEquipped(const Base::Ref<PetData>& pet) const {
    return pet && HasPetEquipped(pet->ID());
}

void PlayerData::SetPetIDInDeckSlot(int petID, int slotIndex) {
    m_PetDeck.SetPetIDAtSlot(petID, slotIndex);
    CopyDeckIntoCurrentLoadout();
}

// Does nothing when the current index has no loadout. The whole loadout is rewritten, and places
// beyond the end of the deck become null, so no earlier pet lingers there.
void PlayerData::CopyDeckIntoCurrentLoadout() {
    if (currentCompanionLoadoutIndex < 0 || currentCompanionLoadoutIndex >= std::ssize(companionsLoadouts))
        return;
    const std::vector<int> IDs = m_PetDeck.GetAllPetIDsFromDeck();
    auto& places = companionsLoadouts[currentCompanionLoadoutIndex].m_Pets;
    for (size_t slot = 0; slot < places.size(); ++slot)
        places[slot] = slot < IDs.size() ? PetsList::Instance()->GetPetDataByID(IDs[slot]) : nullptr;
}

void PlayerData::SetPetDataInDeck(const Base::Ref<PetData>& pet, int deckIndex) {
    SetPetIDInDeckSlot(pet ? pet->ID() : kNoPet, deckIndex);
}

void PlayerData::UnlockPetSlot(int slotIndex) {
    if (PetSlotIsUnlocked(slotIndex))
        return;
    m_PetDeck.UnlockSlot(slotIndex);
    onPetSlotUnlocked.Raise(slotIndex);
}

void PlayerData::LockPetSlot(int slotIndex) {
    if (!PetSlotIsUnlocked(slotIndex))
        return;
    m_PetDeck.LockSlot(slotIndex);
    onPetSlotUnlocked.Raise(slotIndex);
}

// Resets the slot first, so with kNoPet it stays in its reset state. Otherwise it is unlocked
// before the pet goes in. Raises no event from here and leaves the loadouts untouched.
void PlayerData::RestorePetSlot(int petID, int slotIndex) {
    m_PetDeck.ResetSlot(slotIndex);
    if (petID == kNoPet)
        return;
    m_PetDeck.UnlockSlot(slotIndex);
    m_PetDeck.SetPetIDAtSlot(petID, slotIndex);
}

BaseData::CompanionsLoadout& PlayerData::CurrentCompanionsLoadout() {
    return Hollowpine::ElementAt(companionsLoadouts, currentCompanionLoadoutIndex);
}

// Changes the index only. The deck keeps its pets, and the next SetPetIDInDeckSlot copies all of
// them into the newly chosen loadout.
void PlayerData::SetCurrentLoadoutIndex(int index) {
    if (index < 0 || index >= DesignData().GetGameParametersData()->companionsLoadoutsCount)
        throw Base::RangeError("There is no loadout {}.", index);
    currentCompanionLoadoutIndex = index;
}

}  // namespace Game
