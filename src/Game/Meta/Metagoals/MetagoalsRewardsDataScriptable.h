#pragma once

#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "QZR/GameData/ScriptableGameData.h"

namespace Game {

// One milestone, in the form that authoring tools edit.
struct MetagoalReward : Engine::Asset {
    int _tier = 0;
    bool _focusable = false;
    MetaRewards _rewards;
    MetaRewards _secondaryRewards;

    DESCRIBE(MetagoalReward, Engine::Asset, _tier, _focusable, _rewards, _secondaryRewards)
};

// Gathers such milestones into the design-data record.
struct MetagoalsRewardsDataScriptable : QZR::GameData::ScriptableGameDataOf<MetagoalRewardDataContainer> {
    std::vector<Base::Ref<MetagoalReward>> tmpMetagoalRewards;

    void OnLoaded() override;

    DESCRIBE(MetagoalsRewardsDataScriptable, ScriptableGameDataOf, tmpMetagoalRewards)
};

}  // namespace Game
