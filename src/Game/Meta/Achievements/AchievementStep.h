#pragma once

#include "Game/Meta/Rewards/MetaReward.h"

namespace Game {

// A goal for a counter, and what reaching it pays: one level of an achievement, or one difficulty of a daily mission.
class AchievementStep {
public:
    int StepValue() const { return _stepValue; }
    const MetaRewards& Rewards() const { return _rewards; }
    // A step without rewards is logged as an error.
    void CollectRewards(bool fireEvent, const std::string& analyticsRewardType) const;

private:
    int _stepValue = 1;
    MetaRewards _rewards;

    DESCRIBE_RECORD(AchievementStep, _stepValue, _rewards)
};

}  // namespace Game
