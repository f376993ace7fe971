#pragma once

#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "QZR/GameData/GameDataRecord.h"

namespace Game {

// All milestones, by rising tier. Whether a deal slot, a special biome or a milestone's rune is unlocked is stored
// nowhere: it follows from whether the milestone that holds it is claimed.
struct MetagoalRewardDataContainer : QZR::GameData::GameDataRecord {
    std::vector<MetagoalRewardData> metagoalRewardDatas;

    // The first milestone that unlocks it, or null.
    const MetagoalRewardData* GetDailyShopUnlockMetagoalRewardData(int slot) const;
    const MetagoalRewardData* GetRuneStatMetagoalRewardData(RuneStatsEnum::RUNE rune) const;
    const MetagoalRewardData* GetPowerUpMetagoalRewardData(PowerUpID powerUp) const;
    const MetagoalRewardData* GetBiomeMetagoalRewardData(int biomeID) const;
    const MetagoalRewardData* GetPetRewardData(int petID) const;

    // -1 unless that very object is in the list.
    int GetRewardIndex(const MetagoalRewardData* metagoal) const;
    // It is in the list, and claimed.
    bool RewardUnlocked(const MetagoalRewardData* metagoal) const;
    bool SpecialBiomeUnlocked(int biomeID) const { return RewardUnlocked(GetBiomeMetagoalRewardData(biomeID)); }
    bool IsDailyShopSlotUnlocked(int slot) const { return RewardUnlocked(GetDailyShopUnlockMetagoalRewardData(slot)); }

    // For a profile reset: puts back the pet unlocks that were turned into eggs.
    void RestoreReplacedRewards();

    DESCRIBE(MetagoalRewardDataContainer, GameDataRecord, metagoalRewardDatas)
};

}  // namespace Game
