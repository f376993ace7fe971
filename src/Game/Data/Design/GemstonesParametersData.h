#pragma once

#include "Hollowpine/Maths/MinMaxLinearCurve.h"
#include "QZR/GameData/GameDataRecord.h"

namespace Game {

enum class GemstoneType : uint16_t { Amber, Amethyst, Emerald, Ruby, Sapphire };

struct GemstoneParameter {
    GemstoneType gemstoneType = GemstoneType::Amber;
    int goldMultiplier = 2;
    int minimumTier = 5;
    int weight = 10;

    DESCRIBE_RECORD(GemstoneParameter, gemstoneType, goldMultiplier, minimumTier, weight)
};

// How often a block carries a gemstone, of which kind, and what that is worth.
struct GemstonesParametersData : QZR::GameData::GameDataRecord {
    static constexpr int kNoGemstone = -1;

    using GemstoneParameter = Game::GemstoneParameter;

    // Null for an index outside the list. Keep a copy: an online override replaces the list.
    const GemstoneParameter* GetGemstoneParameter(int index) const;
    // In percent, before the player's stat effects.
    int GetGemstonesBlockProbability(int tierCount) const;

    // These give an index, or kNoGemstone. A draw that lands on a kind of a later tier passes on to the kinds after it.
    int DrawGemstoneParameterIndex(int tierCount, int chancePercent) const;
    // The chance is the player's at the current tier, whichever tier is asked for.
    int GetRandomGemstoneParameterIndexAtTier(int tierCount) const;
    int GetRandomGemstoneParameterIndexAtCurrentTier() const;

    Hollowpine::MinMaxLinearCurve gemstoneProbabilityOverTiers;
    std::vector<GemstoneParameter> gemstoneParameters;

    DESCRIBE(GemstonesParametersData, GameDataRecord, gemstoneProbabilityOverTiers, gemstoneParameters)
};

}  // namespace Game
