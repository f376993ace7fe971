/*
 * Draws a random unlocked pet, for a given rarity or for a tier. A tier's draw has two stages:
 * WorldEggRates lists the rarities that are possible with their weights, one is drawn from them,
 * and then a pet of that rarity. The number of pets in a rarity thus does not change its weight.
 */
#include "Game/Pets/Roster/PetsList.h"

#include "Base/Errors.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/Eggs/EggsDistributionData.h"
#include "Game/Pets/Eggs/PetRarityDropRate.h"
#include "Hollowpine/Extensions/ListExtensions.h"

namespace Game {

using Base::Ref;

namespace {

// The rarities that an egg earned at that tier may have.
PetRarityDropRates WorldEggRates(const PetsList& roster, int tierCount, bool mysticNest) {
    using enum PetRarity;
    const auto distribution = DesignData().GetEggsDistributionData();
    const bool hasTimeTravelled = StatisticsData::Instance()->TimeTravelsPerformed() >= 1;
    PetRarityDropRates rates;
    for (const PetRarity rarity : {Legendary, Epic, Rare, Common}) {
        // Epic and legendary stay out until the player has time travelled at least once, whatever
        // their weights.
        if (rarity >= Epic && !hasTimeTravelled)
            continue;
        const int weight = distribution->GetWeightAtTier(rarity, tierCount, mysticNest);
        // A rarity without an unlocked pet is left out, or the second stage could draw it and
        // throw. If only common pets are unlocked, common is the only rate left.
        if (weight > 0 && roster.HasAtLeastOnePetUnlockedWithRarity(rarity))
            rates.push_back({rarity, weight});
    }
    return rates;
}

}  // namespace

Ref<PetData> PetsList::GetRandomUnlockedPetDataWithRarity(PetRarity rarity) const {
    const PetDatas pets = GetUnlockedPetsWithRarity(rarity);
    if (pets.empty())
        throw Base::InvalidOperationError("No unlocked Pet for Rarity '{}'.", Base::EnumName(rarity));
    return Hollowpine::GetRandomElement(pets);
}

Ref<PetData> PetsList::GetRandomPetThatCanReceiveEggsWithRarity(PetRarity rarity) const {
    // Being unlocked is all it takes to receive eggs, so both draws are the same.
    return GetRandomUnlockedPetDataWithRarity(rarity);
}

bool PetsList::HasAtLeastOneUnlockedPetAtTier(int tierCount, bool mysticNest) const {
    // Uses the same rates as the draw, so a true answer means that GetRandomUnlockedPetDataAtTier
    // has something to draw from, and a false one that it would throw.
    return !WorldEggRates(*this, tierCount, mysticNest).empty();
}

Ref<PetData> PetsList::GetRandomUnlockedPetDataAtTier(int tierCount, bool mysticNest) const {
    const PetRarityDropRates rates = WorldEggRates(*this, tierCount, mysticNest);
    if (rates.empty())
        throw Base::InvalidOperationError("Unable to get random unlocked PetData at tier {}.", tierCount);
    return GetRandomUnlockedPetDataWithRarity(rates[DrawDropRateIndex(rates)].m_PetRarity);
}

Ref<PetData> PetsList::GetRandomUnlockedPetDataAtCurrentTier(bool mysticNest) const {
    return GetRandomUnlockedPetDataAtTier(WorldData::Instance()->TierCount(), mysticNest);
}

}  // namespace Game
