#pragma once

#include "Game/Pets/PetData.h"

namespace Game {

namespace BaseData {
struct DailyDealInfo;
}

// Some eggs for one pet.
class EggReward {
public:
    // These throw ArgumentError without a pet.
    EggReward(Base::Ref<PetData> petData, int eggCount);
    explicit EggReward(const BaseData::DailyDealInfo& deal);

    void IncreaseEggCount(int count = 1) { eggCount += count; }
    void MultiplyEggCount(int multiplier) { eggCount *= multiplier; }
    // `context` names the source for analytics.
    void ApplyReward(const std::string& context) const;

    Base::Ref<PetData> petData;
    int eggCount;
};

// Rewards for a display, each with the state of its pet before it was applied.
struct EggsRewardsWithSnapshots {
    std::vector<EggReward> m_EggRewards;
    std::vector<PetData::Snapshot> m_PetSnapshots;
};

}  // namespace Game
