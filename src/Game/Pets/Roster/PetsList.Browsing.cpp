/*
 * Steps from one owned pet to the previous or next, through the roster or through the inventory,
 * which is the deck followed by the whole roster. The public methods turn a pet into an index and
 * leave the walk to Browse. The inventory list is cached: it is built on first use, and stays as
 * it is until GetInventoryDeckPets rebuilds it or AddInventoryPetToDeck replaces an entry.
 */
#include "Game/Pets/Roster/PetsList.h"

#include "Base/Errors.h"
#include "Base/FunctionRef.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetDeck.h"

#include <algorithm>

namespace Game {

using Base::Ref;

namespace {

constexpr int kBackward = -1;
constexpr int kForward = 1;

std::optional<int> IndexOf(const PetDatas& pets, const Ref<PetData>& pet) {
    const auto found = std::ranges::find(pets, pet);
    // A null pet counts as not found, even if the list itself holds nulls. Of duplicates the first
    // is taken, so an equipped pet is found in the deck's part.
    if (!pet || found == pets.end())
        return std::nullopt;
    return static_cast<int>(found - pets.begin());
}

// Goes once round the list from `start`, to the first owned pet whose index is not skipped.
Ref<PetData> Browse(const PetDatas& pets, int start, int step, Base::FunctionRef<bool(int)> isSkipped) {
    const int count = static_cast<int>(pets.size());
    // Also rejects every index into an empty list, which keeps the remainder below from dividing
    // by zero.
    if (start < 0 || start >= count)
        throw Base::RangeError("Index {} is outside a list of {} pets.", start, count);
    for (int distance = 1; distance < count; ++distance) {
        // Adding `count` keeps the sum positive when going backward, as the distance stays below
        // it. In a list of 5, three steps back from 1 give (1 - 3 + 5) % 5 = 3.
        const int index = (start + step * distance + count) % count;
        if (pets[index] && pets[index]->IsUnlocked() && !isSkipped(index))
            return pets[index];
    }
    // With no other owned pet the walk stays where it began, even if that pet is locked.
    return pets[start];
}

}  // namespace

Ref<PetData> PetsList::GetPreviousPetData(Ref<PetData> pet) const {
    const auto index = IndexOf(GetAllPetDatas(), pet);
    return index ? GetPreviousPetUnlocked(*index) : nullptr;
}

Ref<PetData> PetsList::GetNextPetData(Ref<PetData> pet) const {
    const auto index = IndexOf(GetAllPetDatas(), pet);
    return index ? GetNextPetUnlocked(*index) : nullptr;
}

Ref<PetData> PetsList::GetPreviousPetUnlocked(int ID) const {
    return Browse(GetAllPetDatas(), ID, kBackward, [](int) { return false; });
}

Ref<PetData> PetsList::GetNextPetUnlocked(int ID) const {
    return Browse(GetAllPetDatas(), ID, kForward, [](int) { return false; });
}

const PetDatas& PetsList::InventoryPets() {
    if (_inventoryPets.empty())
        GetInventoryDeckPets();
    return _inventoryPets;
}

// The deck must come first, because both AddInventoryPetToDeck and BrowseInventory take the
// leading kNbSlots entries for its slots.
void PetsList::GetInventoryDeckPets() {
    _inventoryPets.clear();
    for (const int ID : PlayerData::Instance()->GetAllPetIDsFromDeck())
        _inventoryPets.push_back(FindPetData(ID));
    _inventoryPets.insert(_inventoryPets.end(), GetAllPetDatas().begin(), GetAllPetDatas().end());
}

void PetsList::AddInventoryPetToDeck(int deckIndex, Ref<PetData> pet) {
    if (deckIndex < 0 || deckIndex >= PetDeck::kNbSlots)
        throw Base::RangeError("The deck has no slot {}.", deckIndex);
    if (_inventoryPets.empty())
        GetInventoryDeckPets();
    // Changes only the cached list, not the player's deck.
    _inventoryPets[deckIndex] = std::move(pet);
}

Ref<PetData> PetsList::GetPreviousInventoryPet(Ref<PetData> pet) {
    const auto index = IndexOf(InventoryPets(), pet);
    return index ? GetPreviousInventoryPetUnlocked(*index) : nullptr;
}

Ref<PetData> PetsList::GetNextInventoryPet(Ref<PetData> pet) {
    const auto index = IndexOf(InventoryPets(), pet);
    return index ? GetNextInventoryPetUnlocked(*index) : nullptr;
}

Ref<PetData> PetsList::GetPreviousInventoryPetUnlocked(int index) {
    return BrowseInventory(index, kBackward);
}

Ref<PetData> PetsList::GetNextInventoryPetUnlocked(int index) {
    return BrowseInventory(index, kForward);
}

// Browse checks for null before it asks whether to skip, so the test may use the pet directly.
Ref<PetData> PetsList::BrowseInventory(int index, int step) {
    const PetDatas& pets = InventoryPets();
    // An equipped pet stands in the list twice, and is visited in the deck's part.
    return Browse(pets, index, step, [&](int at) { return at >= PetDeck::kNbSlots && pets[at]->IsInDeck(); });
}

}  // namespace Game
