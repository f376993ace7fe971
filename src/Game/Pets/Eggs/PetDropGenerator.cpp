/*
 * Draws a pet from the part of a list that its filter lets through. The filter runs again on each
 * request, so a draw follows the current state of the pets. The base class draws without weights.
 * The derived one looks up a weight per pet through the virtual GetAdjustedPetRarityDropRates, so
 * a subclass can shift the rates without touching the draw.
 */
#include "Game/Pets/Eggs/PetDropGenerator.h"

#include "Base/Random.h"
#include "Base/Text.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetDatasLists.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/ListExtensions.h"

#include <algorithm>

namespace Game {

PetDropGenerator::PetDropGenerator(const IPetDatasList& pets, std::shared_ptr<const IPetDataListFilter> filter)
    : m_DropablePets(&pets), m_DropablePetsFilter(std::move(filter)) {}

const PetDatas& PetDropGenerator::GetDropablePets() const {
    return m_DropablePets->GetPetDatas();
}

PetDatas PetDropGenerator::GetPetsAvailableForDrop() const {
    return m_DropablePetsFilter->FilterPetDataList(GetDropablePets());
}

bool PetDropGenerator::CanDropPet() const {
    return !GetPetsAvailableForDrop().empty();
}

Base::Ref<PetData> PetDropGenerator::DropPetFromList(const PetDatas& pets) const {
    return pets.size() == 1 ? pets.front() : Hollowpine::GetRandomElement(pets);
}

float PetDropGenerator::GeneratePetDropChance() {
    return Base::Random::Value();
}

RarityBasedPetDropGenerator::RarityBasedPetDropGenerator(const IPetDatasList& pets,
                                                         std::shared_ptr<const IPetDataListFilter> filter,
                                                         PetRarityDropRates dropRates)
    : PetDropGenerator(pets, std::move(filter)), m_PetRarityDropRates(std::move(dropRates)) {}

// A pet whose rarity has no positive weight does not count, so this can be false while the
// filtered list still has pets.
bool RarityBasedPetDropGenerator::CanDropPet() const {
    const PetRarityDropRates rates = GetAdjustedPetRarityDropRates();
    return std::ranges::any_of(GetPetsAvailableForDrop(),
                               [&](const auto& pet) { return DropRateOf(pet->GetRarity(), rates) > 0; });
}

Base::Ref<PetData> RarityBasedPetDropGenerator::DropPetFromList(const PetDatas& pets) const {
    if (pets.size() <= 1)
        return PetDropGenerator::DropPetFromList(pets);

    const PetRarityDropRates rates = GetAdjustedPetRarityDropRates();
    PetDatas candidates;
    // Runs parallel to candidates, one entry per pet, so an index drawn from the weights also fits
    // the pets. Two commons at 10 and one rare at 5 give 10, 10, 5: each common has 10 chances in
    // 25 and the rare has 5.
    PetRarityDropRates weights;
    for (const auto& pet : pets) {
        if (const int weight = DropRateOf(pet->GetRarity(), rates); weight > 0) {
            candidates.push_back(pet);
            weights.push_back({pet->GetRarity(), weight});
        }
    }
    // DrawDropRateIndex needs at least one entry, so an empty result must not reach it.
    if (candidates.size() <= 1)
        return PetDropGenerator::DropPetFromList(candidates);
    return candidates[DrawDropRateIndex(weights)];
}

std::string RarityBasedPetDropGenerator::GetAvailableRaritiesText() const {
    std::vector<std::string> names;
    for (const auto& [rarity, weight] : GetAdjustedPetRarityDropRates()) {
        if (weight > 0)
            names.push_back(UIParameters::Instance()->LocalizedPetRarity(rarity, true));
    }
    return Base::Join(names, " | ");
}

}  // namespace Game
