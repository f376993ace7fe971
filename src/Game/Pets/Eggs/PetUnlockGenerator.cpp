/*
 * Decides whether a pet is unlocked and which one, using rates adjusted to the pets that are still
 * locked. The chance roll comes first, and the pet is drawn only when it succeeds. The asset class
 * forwards its calls to one cached generator.
 */
#include "Game/Pets/Eggs/PetUnlockGenerator.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Base/Text.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetDatasLists.h"
#include "Game/UI/UIParameters.h"

#include <algorithm>

namespace Game {

REGISTER(PetUnlockGeneratorScriptable)

PetUnlockGenerator::PetUnlockGenerator(float unlockChance, const IPetDatasList& pets, PetRarityDropRates dropRates)
    : RarityBasedPetDropGenerator(pets, std::make_shared<OnlyLockedPetsPetDataListFilter>(), std::move(dropRates)),
      m_PetUnlockChance(Base::Clamp01(unlockChance)) {}

bool PetUnlockGenerator::GenerateShouldUnlockPet() const {
    // A chance of 0 or 1 is settled without taking a random number.
    if (m_PetUnlockChance <= 0)
        return false;
    return m_PetUnlockChance >= 1 || Base::Random::Value() <= m_PetUnlockChance;
}

PetRarityDropRates PetUnlockGenerator::GetAdjustedPetRarityDropRates() const {
    // This must not ask CanDropPet, which calls back into this method and would recurse without
    // end.
    const PetDatas locked = GetPetsAvailableForDrop();
    PetRarityDropRates kept;
    PetRarityDropRates moved;
    for (const PetRarityDropRate& rate : GetBasePetRarityDropRates()) {
        const bool hasPet =
            std::ranges::any_of(locked, [&](const auto& pet) { return pet->GetRarity() == rate.m_PetRarity; });
        (rate.m_DropRate > 0 && hasPet ? kept : moved).push_back(rate);
    }
    // If a rate of 20 has no locked pet and the closest kept rate is 70, that one becomes 90. With
    // no locked pets the result is empty, which makes CanDropPet false.
    return MoveDropRates(std::move(kept), moved);
}

std::string PetUnlockGenerator::GetInfoText() const {
    const UIParameters& style = *UIParameters::Instance();
    const std::string chance = UIParameters::PercentageText(GetAdjustedPetUnlockChance() * 100);
    return fmt::format("<size=130%>{}\n{}</size>",
                       Base::Replace(style.UnlockNewPetFromGeneratorText(), "%amount%", chance),
                       style.GetDropRatesText(GetAdjustedPetRarityDropRates()));
}

const PetUnlockGenerator& PetUnlockGeneratorScriptable::GetCachedPetUnlockGenerator() const {
    if (!GeneratorIsInitialized())
        InitializeGenerator();
    return *m_CachedPetUnlockGenerator;
}

void PetUnlockGeneratorScriptable::InitializeGenerator() const {
    // The chance and rates are copied, so later changes to these fields show only after another
    // call here. The list is held by pointer.
    m_CachedPetUnlockGenerator.emplace(m_PetUnlockChance, *m_DropablePets, m_PetRaritiesDropRates);
}

}  // namespace Game
