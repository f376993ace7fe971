/*
 * Gives the weight of one egg rarity at a tier, from one of two weight sets chosen by the mystic
 * nest flag.
 */
#include "Game/Pets/Eggs/EggsDistributionData.h"

namespace Game {

REGISTER(EggsDistributionData)
REGISTER(EggsDistributionDataScriptable)

int EggsDistributionData::GetWeightAtTier(PetRarity rarity, int tierCount, bool mysticNest) const {
    // The minimum tier applies to both weight sets, so the nest changes how much a rarity weighs
    // but not when it starts.
    const auto weight = [&](int minTier, int inNest, int elsewhere) {
        if (tierCount < minTier)
            return 0;
        return mysticNest ? inNest : elsewhere;
    };
    switch (rarity) {
    // Common has no minimum tier and keeps its weight at any tier count.
    case PetRarity::Common: return mysticNest ? mysticNestCommonWeight : eggCommonWeight;
    case PetRarity::Rare: return weight(eggRareMinTier, mysticNestRareWeight, eggRareWeight);
    case PetRarity::Epic: return weight(eggEpicMinTier, mysticNestEpicWeight, eggEpicWeight);
    case PetRarity::Legendary: return weight(eggLegendaryMinTier, mysticNestLegendaryWeight, eggLegendaryWeight);
    }
    return 0;
}

}  // namespace Game
