#pragma once

#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// The settings of the milestones, and the texts that tell what one unlocks.
class MetagoalProgression : public Hollowpine::SingletonScriptableObject<MetagoalProgression> {
public:
    enum class RewardClaimStatus { Unclaimed = 0, Claimable = 1, Claimed = 2 };

    // From this tier on the HUD no longer points at claimable milestones.
    int MaxTier() const { return _maxTier; }
    // None, with an error in the log, when the asset lacks that rarity.
    std::optional<int> GetUnlockPetEggCountFallback(PetRarity rarity) const;

    std::string UnlockFamilyDescription() const;
    std::string UnlockSpecialBiomeDescription() const;
    std::string UnlockSpecialBiomeRuneDescription() const;
    std::string UnlockPowerUpDescription() const;
    std::string UnlockPowerUpRuneDescription() const;
    std::string UnlockDailyDeal() const;

    // Rich text. Currencies and eggs have no description.
    // Of the first big or the first small reward.
    std::string GetFeatureUnlockDescription(const MetagoalRewardData& metagoal, bool isABigReward) const;
    std::string GetFeatureUnlockDescription(const MetagoalRewardData& metagoal) const;
    std::vector<std::string> GetRewardInfo(const MetaReward& reward) const { return GetRewardsInfos({&reward, 1}); }
    std::vector<std::string> GetRewardsInfos(std::span<const MetaReward> rewards) const;
    std::vector<std::string>& DisplayRewardText(std::vector<std::string>& list, const MetaReward& reward) const;
    static std::string GetDisplayStatEffectDescription(Base::Ref<StatEffect> statEffect);

    void Check() const override;

private:
    int _maxTier = 1000;
    std::vector<UnlockPetEggFallbackConfig> _unlockPetEggFallback;
    std::string _unlockFamilyDescriptionKeyID;
    std::string _unlockSpecialBiomeDescriptionKeyID;
    std::string _unlockSpecialBiomeRuneDescriptionKeyID;
    std::string _unlockPowerUpDescriptionKeyID;
    std::string _unlockPowerUpRuneDescriptionKeyID;
    std::string _unlockDailyDealKeyID;

    DESCRIBE(MetagoalProgression, Engine::Asset, _maxTier, _unlockPetEggFallback, _unlockFamilyDescriptionKeyID,
             _unlockSpecialBiomeDescriptionKeyID, _unlockSpecialBiomeRuneDescriptionKeyID,
             _unlockPowerUpDescriptionKeyID, _unlockPowerUpRuneDescriptionKeyID, _unlockDailyDealKeyID)
};

}  // namespace Game
