/*
 * Copies the authored milestone assets into the plain records in values once the asset has loaded,
 * keeping their order.
 */
#include "Game/Meta/Metagoals/MetagoalsRewardsDataScriptable.h"

namespace Game {

REGISTER(MetagoalReward)
REGISTER(MetagoalsRewardsDataScriptable)

void MetagoalsRewardsDataScriptable::OnLoaded() {
    // Emptied first, so that loading again replaces the records instead of adding them twice.
    values.metagoalRewardDatas.clear();
    for (const auto& source : tmpMetagoalRewards) {
        MetagoalRewardData& metagoal = values.metagoalRewardDatas.emplace_back();
        metagoal.tier = source->_tier;
        metagoal.focusable = source->_focusable;
        metagoal.rewards = source->_rewards;
        metagoal.secondaryRewards = source->_secondaryRewards;
    }
}

}  // namespace Game
