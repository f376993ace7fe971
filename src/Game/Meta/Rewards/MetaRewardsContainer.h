#pragma once

#include "Game/Meta/Rewards/MetaReward.h"

namespace Game {

// The rewards of one pack or chest, which are shown and granted together.
class MetaRewardsContainer {
public:
    MetaRewardsContainer() = default;
    explicit MetaRewardsContainer(MetaRewards rewards) : m_MetaRewards(std::move(rewards)) {}

    bool HasMetaRewards() const { return !m_MetaRewards.empty(); }
    const MetaRewards& GetMetaRewards() const { return m_MetaRewards; }
    MetaRewards& GetMetaRewards() { return m_MetaRewards; }
    MetaRewards GetAllRewardsOfType(MetaRewardType type) const;
    // Null when there is none.
    const MetaReward* GetFirstRewardOfType(MetaRewardType type) const;

    // Every one of them, and there is at least one.
    bool CanCollectRewards() const;
    // As CollectEach: a reward for a pet that does not exist is logged and costs no other.
    void CollectRewards(bool fireEvent, const std::string& analyticsRewardType, int fromChestIndex = 0) const;
    void EnsureNecessaryPetsAreUnlockedForEggsRewards() const;

    EggsRewardsWithSnapshots GetEggsRewardsWithSnapshots() const;
    std::string GetInfoText(bool shortInfo) const;

private:
    MetaRewards m_MetaRewards;

    DESCRIBE_RECORD(MetaRewardsContainer, m_MetaRewards)
};

// A list of rewards as a data asset.
class MetaRewardsContainerScriptable : public Engine::Asset {
public:
    MetaRewardsContainer ToMetaRewardsContainer() const;

private:
    MetaRewards m_MetaRewards;

    DESCRIBE(MetaRewardsContainerScriptable, Engine::Asset, m_MetaRewards)
};

}  // namespace Game
