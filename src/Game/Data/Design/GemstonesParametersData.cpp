/*
 * Chooses the gemstone of a block in two draws: a percentage chance of having one, then a weighted
 * choice among the kinds. The shorter calls take their chance from GameManager and their tier from
 * WorldData, and end in the same draw.
 */
#include "Game/Data/Design/GemstonesParametersData.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/WorldData.h"

namespace Game {

REGISTER(GemstonesParametersData)

const GemstonesParametersData::GemstoneParameter* GemstonesParametersData::GetGemstoneParameter(int index) const {
    return index >= 0 && index < std::ssize(gemstoneParameters) ? &gemstoneParameters[index] : nullptr;
}

int GemstonesParametersData::GetGemstonesBlockProbability(int tierCount) const {
    return gemstoneProbabilityOverTiers.GetIntValueAtLevel(tierCount);
}

int GemstonesParametersData::DrawGemstoneParameterIndex(int tierCount, int chancePercent) const {
    if (Base::Random::Range(0, 100) >= chancePercent)
        return kNoGemstone;
    int totalWeight = 0;
    for (const GemstoneParameter& kind : gemstoneParameters)
        totalWeight = Base::WrappingAdd(totalWeight, kind.weight);

    int64_t draw = Base::Random::Range(0, totalWeight);
    // With weights 10 and 30, a draw of 25 fails the first kind, drops to 15 and takes the second.
    // If a draw of 5 meets a first kind that is still locked, it drops to -5, so the next unlocked
    // kind of positive weight takes it.
    for (int index = 0; index < std::ssize(gemstoneParameters); ++index) {
        const GemstoneParameter& kind = gemstoneParameters[index];
        if (draw < kind.weight && tierCount >= kind.minimumTier)
            return index;
        draw -= kind.weight;
    }
    return kNoGemstone;
}

int GemstonesParametersData::GetRandomGemstoneParameterIndexAtTier(int tierCount) const {
    return DrawGemstoneParameterIndex(tierCount, GameManager::Instance()->OverallGemstoneProbability());
}

int GemstonesParametersData::GetRandomGemstoneParameterIndexAtCurrentTier() const {
    return GetRandomGemstoneParameterIndexAtTier(WorldData::Instance()->TierCount());
}

}  // namespace Game
