#pragma once

#include "Game/Pets/PetTypes.h"
#include "QZR/GameData/ScriptableGameData.h"

namespace Game {

// How rare the eggs found in the world are, and from which tier each rarity turns up.
struct EggsDistributionData : QZR::GameData::GameDataRecord {
    int eggRareWeight = 0;
    int eggCommonWeight = 0;
    int eggEpicWeight = 0;
    int eggLegendaryWeight = 0;
    int eggEpicMinTier = 0;
    int eggRareMinTier = 0;
    int eggLegendaryMinTier = 0;
    int mysticNestCommonWeight = 0;
    int mysticNestRareWeight = 0;
    int mysticNestEpicWeight = 0;
    int mysticNestLegendaryWeight = 0;

    // 0 below the rarity's tier.
    int GetWeightAtTier(PetRarity rarity, int tierCount, bool mysticNest) const;

    DESCRIBE(EggsDistributionData, GameDataRecord, eggRareWeight, eggCommonWeight, eggEpicWeight, eggLegendaryWeight,
             eggEpicMinTier, eggRareMinTier, eggLegendaryMinTier, mysticNestCommonWeight, mysticNestRareWeight,
             mysticNestEpicWeight, mysticNestLegendaryWeight)
};

// The same in the form that authoring tools edit.
class EggsDistributionDataScriptable : public QZR::GameData::ScriptableGameDataOf<EggsDistributionData> {};

}  // namespace Game
