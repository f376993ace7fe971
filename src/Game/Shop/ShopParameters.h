#pragma once

#include "Base/TimeSpan.h"
#include "Game/Data/Saving/SaveRecords.h"
#include "Game/Pets/Eggs/PetRarityDropRate.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

class MetaRewardsContainer;
class MetaRewardsContainerScriptable;
class PetDataListScriptable;

enum class DailyDealTypeEnum { RandomEggs = 0, RandomPetUnlock = 1 };

struct DailyDealTypeDropRate {
    DailyDealTypeEnum m_DailyDealType = DailyDealTypeEnum::RandomEggs;
    int m_DropRate = 0;

    DESCRIBE_RECORD(DailyDealTypeDropRate, m_DailyDealType, m_DropRate)
};

// The prices, delays and contents of every offer that the backend does not schedule, and the drawing of the daily
// deals. Prices are diamonds and delays are seconds. A list of rewards is handed out as a copy, free to be collected.
// Booster packs count from 0 and all other offers from 1; an index that names no offer throws RangeError.
class ShopParameters : public Hollowpine::SingletonScriptableObject<ShopParameters> {
public:
    // Packs of the store
    MetaRewardsContainer TimeLimitedStarterPackPetRewards() const;
    MetaRewardsContainer GetBoosterPackRewards(int packIndex) const;
    MetaRewardsContainer BoosterPack00Rewards() const;
    MetaRewardsContainer BoosterPack01Rewards() const;
    MetaRewardsContainer BoosterPack02Rewards() const;
    int GetShopDiamondsOfferQuantity(int diamondsOfferIndex) const;

    // Free eggs. During the tutorial they hold other rewards.
    Base::TimeSpan GetShopFreeEggsOfferDelay() const;
    Base::TimeSpan GetShopFreeRareEggsOfferDelay() const;
    MetaRewardsContainer GetFreeCommonEggsOfferMetaRewards() const;
    MetaRewardsContainer GetFreeRareEggsOfferMetaRewards() const;
    std::string GetShopFreeCommonEggsOfferDisplayText(bool shortInfo) const;
    std::string GetShopFreeRareEggsOfferDisplayText(bool shortInfo) const;
    void CollectShopFreeCommonEggRewards() const;
    void CollectShopFreeRareEggRewards() const;

    // Gold, as a multiple of what the whole current world pays
    int GetShopGoldOfferPrice(int goldOfferIndex) const;
    int GetShopGoldOfferBlockMultiplier(int goldOfferIndex) const;

    // Chests of eggs, and the extra reward that buying them works towards
    int GetShopEggsOfferPrice(int eggsOfferIndex) const;
    MetaRewardsContainer GetEggsOfferMetaRewards(int eggsOfferIndex) const;
    // For the player's first purchase of eggs.
    MetaRewardsContainer GetFirstEggsOfferMetaRewards(int eggsOfferIndex) const;
    std::string GetEggsOfferInfoText(int eggsOfferIndex) const;
    int GetEggsOffersExtraRewardProgressionValue(int eggsOfferIndex) const;
    int GetChestsExtraRewardProgressionFTUEMaxValue() const { return _chestsExtraRewardProgressionFTUEMaxValue; }
    int GetChestsExtraRewardProgressionMaxValue() const { return _chestsExtraRewardProgressionMaxValue; }
    int GetCurrentChestsExtraRewardProgressionMaxValue(bool isFTUEProgression) const;
    MetaRewardsContainer GetChestsExtraRewards() const;

    // Daily deals (ShopParameters.DailyDeals.cpp)
    int DailyDealsCount() const { return _dailyDealsCount; }
    const std::vector<int>& DailyDealsPools() const { return _dailyDealsPools; }
    int MaxTierStep() const { return _maxTierStep; }
    float Multiplier() const { return _multiplier; }
    int GetDailyDealsRefreshPrice() const { return _dailyDealsRefreshPrice; }
    // The fixed deal that the tutorial has the player buy.
    const BaseData::DailyDealInfo& FtueDailyDeal() const { return _ftueDailyDeal; }
    // For one egg.
    int GetEggsDailyDealPrice(PetRarity rarity) const;
    int GetPetUnlockDailyDealPrice(PetRarity rarity) const;
    DailyDealTypeDropRate GetDailyDealTypeDropRate(DailyDealTypeEnum type) const;
    static DailyDealTypeEnum GetRandomDailyDealType(std::span<const DailyDealTypeDropRate> rates);
    static int GetMaxTier();
    // A stack of eggs, grown by the highest tier reached.
    int GetRandomAmount(int baseAmount) const;
    // Eggs before unlocks, each by rising price, and last the slots that could not be filled.
    std::vector<BaseData::DailyDealInfo> GenerateNewDailyDeals() const;

private:
    using Rewards = Base::Ref<MetaRewardsContainerScriptable>;
    class DealPets;

    BaseData::DailyDealInfo DrawDailyDeal(int slot, DealPets& eggs, DealPets& unlocks) const;
    BaseData::DailyDealInfo CreateEggsDeal(const PetData& pet) const;

    Rewards _timeLimitedStarterPackPetRewards;
    Rewards boosterPack00RewardsScriptable;
    Rewards boosterPack01RewardsScriptable;
    Rewards boosterPack02RewardsScriptable;
    int _shopDiamondsOffer1Quantity = 100;
    int _shopDiamondsOffer2Quantity = 100;
    int _shopDiamondsOffer3Quantity = 100;
    int _shopDiamondsOffer4Quantity = 100;
    int _shopDiamondsOffer5Quantity = 100;
    int _shopDiamondsOffer6Quantity = 100;

    int _shopFreeEggsOfferDelay = 10800;
    Rewards freeCommonEggsOfferMetaRewards;
    Rewards freeCommonEggsOfferMetaRewardsFTUE;
    int _shopFreeRareEggsOfferDelay = 82800;
    Rewards freeRareEggsOfferMetaRewards;
    Rewards freeRareEggsOfferMetaRewardsFTUE;

    int _shopGoldOffer1Price = 25;
    int _shopGoldOffer2Price = 50;
    int _shopGoldOffer3Price = 100;
    int _shopGoldOffer1BlockMultiplier = 10000;
    int _shopGoldOffer2BlockMultiplier = 35000;
    int _shopGoldOffer3BlockMultiplier = 100000;

    int _shopEggsOffer1Price = 25;
    int _shopEggsOffer2Price = 50;
    int _shopEggsOffer3Price = 100;
    std::vector<Rewards> _eggsOffersMetaRewards;
    std::vector<Rewards> _firstEggsOffersMetaRewards;
    int _chestsExtraRewardProgressionFTUEMaxValue = 25;
    int _chestsExtraRewardProgressionMaxValue = 150;
    std::vector<int> _eggsOffersExtraRewardProgressionValue;
    Rewards _chestsExtraRewards;

    int _dailyDealsCount = 6;
    std::vector<int> _dailyDealsPools;  // the stacks of eggs to draw from
    int _maxTierStep = 50;              // a stack grows by `_multiplier` every so many tiers
    float _multiplier = 0.2f;
    int _dailyDealCommonEggPrice = 0;
    int _dailyDealRareEggPrice = 0;
    int _dailyDealEpicEggPrice = 0;
    int _dailyDealLegendaryEggPrice = 0;
    int _dailyDealCommonPetUnlockPrice = 0;
    int _dailyDealRarePetUnlockPrice = 0;
    int _dailyDealEpicPetUnlockPrice = 0;
    int _dailyDealLegendaryPetUnlockPrice = 0;
    int _dailyDealsRefreshPrice = 0;
    std::vector<DailyDealTypeDropRate> _dailyDealTypeDropRates;
    Base::Ref<PetDataListScriptable> _dailyDealDroppablePetEggsList;
    PetRarityDropRates _dailyDealPetEggsRarityDropRates;
    Base::Ref<PetDataListScriptable> _dailyDealDroppablePetUnlockList;
    PetRarityDropRates _dailyDealPetUnlockRarityDropRates;
    BaseData::DailyDealInfo _ftueDailyDeal;

    DESCRIBE(ShopParameters, Engine::Asset, _timeLimitedStarterPackPetRewards, boosterPack00RewardsScriptable,
             boosterPack01RewardsScriptable, boosterPack02RewardsScriptable, _shopDiamondsOffer1Quantity,
             _shopDiamondsOffer2Quantity, _shopDiamondsOffer3Quantity, _shopDiamondsOffer4Quantity,
             _shopDiamondsOffer5Quantity, _shopDiamondsOffer6Quantity, _shopFreeEggsOfferDelay,
             freeCommonEggsOfferMetaRewards, freeCommonEggsOfferMetaRewardsFTUE, _shopFreeRareEggsOfferDelay,
             freeRareEggsOfferMetaRewards, freeRareEggsOfferMetaRewardsFTUE, _shopGoldOffer1Price, _shopGoldOffer2Price,
             _shopGoldOffer3Price, _shopGoldOffer1BlockMultiplier, _shopGoldOffer2BlockMultiplier,
             _shopGoldOffer3BlockMultiplier, _shopEggsOffer1Price, _shopEggsOffer2Price, _shopEggsOffer3Price,
             _eggsOffersMetaRewards, _firstEggsOffersMetaRewards, _chestsExtraRewardProgressionFTUEMaxValue,
             _chestsExtraRewardProgressionMaxValue, _eggsOffersExtraRewardProgressionValue, _chestsExtraRewards,
             _dailyDealsCount, _dailyDealsPools, _maxTierStep, _multiplier, _dailyDealCommonEggPrice,
             _dailyDealRareEggPrice, _dailyDealEpicEggPrice, _dailyDealLegendaryEggPrice,
             _dailyDealCommonPetUnlockPrice, _dailyDealRarePetUnlockPrice, _dailyDealEpicPetUnlockPrice,
             _dailyDealLegendaryPetUnlockPrice, _dailyDealsRefreshPrice, _dailyDealTypeDropRates,
             _dailyDealDroppablePetEggsList, _dailyDealPetEggsRarityDropRates, _dailyDealDroppablePetUnlockList,
             _dailyDealPetUnlockRarityDropRates, _ftueDailyDeal)
};

}  // namespace Game
