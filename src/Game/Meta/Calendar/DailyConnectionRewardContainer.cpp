/*
 * Answers questions about one day by searching its rewards: a day with 50 and then 20 of one kind
 * reports 50, not 70.
 */
#include "Game/Meta/Calendar/DailyConnectionRewardContainer.h"

namespace Game {

REGISTER(DailyConnectionRewardContainer)

int DailyConnectionRewardData::GetRewardTypeAmount(MetaRewardType type) const {
    const auto found = std::ranges::find(rewards, type, &MetaReward::RewardType);
    return found == rewards.end() ? 0 : found->RewardAmount();
}

bool DailyConnectionRewardData::HasPetRewardData(int petID) const {
    return std::ranges::any_of(rewards, [petID](const MetaReward& reward) { return reward.UnlocksPet(petID); });
}

}  // namespace Game
