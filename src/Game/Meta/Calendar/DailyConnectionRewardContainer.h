#pragma once

#include "Game/Meta/Rewards/MetaReward.h"
#include "QZR/GameData/GameDataRecord.h"

namespace Game {

// What one day of the connection calendar pays.
struct DailyConnectionRewardData {
    MetaRewards rewards;

    // Of the first reward of that kind, or 0.
    int GetRewardTypeAmount(MetaRewardType type) const;
    // The day unlocks that pet.
    bool HasPetRewardData(int petID) const;

    DESCRIBE_RECORD(DailyConnectionRewardData, rewards)
};

// The connection calendar: a run of days that is paid once, then another of the same length, over and over.
struct DailyConnectionRewardContainer : QZR::GameData::GameDataRecord {
    std::vector<DailyConnectionRewardData> initialDailyConnectionRewardDatas;
    std::vector<DailyConnectionRewardData> cycleDailyConnectionRewardDatas;

    int GetNbInitialDailyConnectionRewards() const {
        return static_cast<int>(initialDailyConnectionRewardDatas.size());
    }

    DESCRIBE(DailyConnectionRewardContainer, GameDataRecord, initialDailyConnectionRewardDatas,
             cycleDailyConnectionRewardDatas)
};

}  // namespace Game
