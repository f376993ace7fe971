/*
 * Pays a step's rewards through CollectEach; an empty list is logged but does not stop the call.
 */
#include "Game/Meta/Achievements/AchievementStep.h"

#include "Base/Log.h"

namespace Game {

void AchievementStep::CollectRewards(bool fireEvent, const std::string& analyticsRewardType) const {
    if (_rewards.empty())
        Base::Log::Error("The step of {} has no rewards.", analyticsRewardType);
    CollectEach(_rewards, fireEvent, analyticsRewardType);
}

}  // namespace Game
