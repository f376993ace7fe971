#pragma once

#include "Game/Meta/Rewards/MetaReward.h"

namespace Game {

// A milestone: what the player may claim on first reaching a tier. Every query looks at the big rewards, then the
// small.
struct MetagoalRewardData {
    int tier = 0;
    bool focusable = false;  // worth showing as the next goal
    MetaRewards rewards;
    MetaRewards secondaryRewards;

    MetaRewards GetAllRewards() const;
    int GetRewardTypeAmount(MetaRewardType type) const;
    bool HasRewardType(MetaRewardType type) const;
    // That very object, which a copy is not.
    bool HasReward(const MetaReward& reward) const;
    bool HasDailyShop(int slot) const;
    bool HasRuneFeature(RuneStatsEnum::RUNE rune) const;
    bool HasAnyRuneFeature() const;
    bool HasPowerUpFeature(PowerUpID powerUp) const;
    bool HasBiomeFeature(int biomeID) const;
    bool HasPetRewardData(int petID) const;

    // Grants and saves. Marking the milestone as claimed is left to the profile.
    void CollectReward(bool fireEvent);
    // Turns the unlock of each pet that the player already has into eggs, until RestoreReplacedRewards.
    void CheckAndFixUnlockPet(MetaRewards& list);
    void RestoreReplacedRewards();

private:
    struct Originals {
        MetaRewards rewards;
        MetaRewards secondaryRewards;
    };

    std::optional<Originals> originals;

    DESCRIBE_RECORD(MetagoalRewardData, tier, focusable, rewards, secondaryRewards)
};

}  // namespace Game
