#pragma once

#include "Game/Meta/Calendar/DailyConnectionRewardContainer.h"
#include "QZR/GameData/ScriptableGameData.h"

namespace Game {

// One day of the calendar, in the form that authoring tools edit.
struct DailyConnectionReward : Engine::Asset {
    MetaRewards rewards;

    DESCRIBE(DailyConnectionReward, Engine::Asset, rewards)
};

// Gathers such days into the design-data record.
struct DailyConnectionRewardDataScriptable : QZR::GameData::ScriptableGameDataOf<DailyConnectionRewardContainer> {
    using Days = std::vector<Base::Ref<DailyConnectionReward>>;

    Days initialDailyConnectionRewardScriptables;
    Days cycleDailyConnectionRewardScriptables;

    void OnLoaded() override;

    DESCRIBE(DailyConnectionRewardDataScriptable, ScriptableGameDataOf, initialDailyConnectionRewardScriptables,
             cycleDailyConnectionRewardScriptables)
};

}  // namespace Game
