/*
 * Each filter takes its list by value and erases the pets that fail its test, so the caller's own
 * list is untouched and the rest keep their order.
 */
#include "Game/Pets/Roster/PetDataListFilters.h"

#include "Game/Pets/PetData.h"

#include <algorithm>

namespace Game {

PetDatas BlackListPetDataListFilter::FilterPetDataList(PetDatas pets) const {
    std::erase_if(pets, [this](const auto& pet) { return std::ranges::count(m_BlackList, pet) > 0; });
    return pets;
}

PetDatas OnlyLockedPetsPetDataListFilter::FilterPetDataList(PetDatas pets) const {
    std::erase_if(pets, [](const auto& pet) { return pet->IsUnlocked(); });
    return pets;
}

PetDatas OnlyUnlockedPetsPetDataListFilter::FilterPetDataList(PetDatas pets) const {
    std::erase_if(pets, [](const auto& pet) { return !pet->IsUnlocked(); });
    return pets;
}

PetDatas CompositePetDataListFilter::FilterPetDataList(PetDatas pets) const {
    // Each filter sees only what the ones before it kept; with none, the list comes back whole.
    for (const auto& filter : m_Filters)
        pets = filter->FilterPetDataList(std::move(pets));
    return pets;
}

}  // namespace Game
