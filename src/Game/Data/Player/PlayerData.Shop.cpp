/*
 * Runs the shop's daily deals, piggy bank, chest reward bar and free diamonds offer. State lives
 * in the player's fields, while limits and reward contents come from the parameter singletons.
 * Most setters store first and raise their events afterwards, and the higher-level actions are
 * built from those setters so that listeners hear about each step. Daily ad counts have no timer:
 * they are reset when read on a later day than the last ad.
 */
#include "Game/Data/Player/PlayerData.h"

#include "Base/Maths.h"
#include "Game/Data/TimeData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Game/Shop/ShopParameters.h"
#include "Hollowpine/Extensions/ListExtensions.h"

namespace Game {

using Base::SaturatingAdd;
using BaseData::DailyDealInfo;

DailyDealInfo& PlayerData::DailyDealAt(int index) {
    return Hollowpine::ElementAt(dailyDeals, index);
}

// reset separates a new set of deals from a refresh by the player: only the former zeroes the
// refresh count. The count is settled before onNewDailyDeals is raised, which is why
// RefreshDailyDeals increments it first.
void PlayerData::GenerateNewDailyDeals(bool reset) {
    dailyDeals = ShopParameters::Instance()->GenerateNewDailyDeals();
    if (reset)
        dailyDealsRefreshCount = 0;
    onNewDailyDeals.Raise();
}

void PlayerData::RefreshDailyDeals() {
    dailyDealsRefreshCount = SaturatingAdd(dailyDealsRefreshCount, 1);
    GenerateNewDailyDeals(false);
    onDailyDealsRefreshed.Raise(dailyDealsRefreshCount);
}

void PlayerData::PurchaseDailyDeal(int index) {
    // Taken by copy, so the price and quantity stay fixed even if dailyDeals is replaced while the
    // reward is being collected.
    const DailyDealInfo deal = DailyDealAt(index);
    const auto pet = PetsList::Instance()->FindPetData(deal.petID);
    // A reward without a pet would fall back on pet 0.
    if (!pet)
        throw Base::InvalidOperationError("Daily deal {} offers no pet.", index);

    const auto type = deal.unlock ? MetaRewardType::UnlockPet : MetaRewardType::Eggs;
    const MetaReward reward(type, pet, deal.quantity);
    const std::string offerName = fmt::format("daily_deal_{}", index);
    reward.CollectReward(true, offerName, 0);
    SpendDiamonds(deal.price, "shop_purchase_daily_deal", offerName);
    SetDailyDealPurchased(index, true);
    onDailyDealPurchased.Raise(reward);
}

// Looks at the first deal for the pet; a pet that is not on offer gives false.
bool PlayerData::IsDailyDealPurchased(int petID) const {
    const auto deal = std::ranges::find(dailyDeals, petID, &DailyDealInfo::petID);
    return deal != dailyDeals.end() && deal->purchased;
}

// Fails as soon as one deal has a price of 0. An empty list passes.
bool PlayerData::DailyDealsSanityCheck() const {
    return std::ranges::find(dailyDeals, 0, &DailyDealInfo::price) == dailyDeals.end();
}

// Levels run from 1 to LevelCount, and the event carries the clamped level. At the last level
// LevelUpPiggyBank therefore keeps the level but still empties the bank.
void PlayerData::SetPiggyBankLevel(int level) {
    piggyBankLevel = Base::Clamp(level, 1, PiggyBankParameters::Instance()->LevelCount());
    onPiggyBankLevelChanged.Raise(piggyBankLevel);
}

void PlayerData::LevelUpPiggyBank() {
    SetPiggyBankLevel(piggyBankLevel + 1);
    SetPiggyBankEggsCollected(0);
}

// Readiness is sampled before and after the store, so onPiggyBankIsReady is raised only when this
// call fills the bank, not on later changes while it is full. The result is kept in hasFilled
// before the first event, so handlers of that event cannot alter it.
void PlayerData::SetPiggyBankEggsCollected(int eggsCollected) {
    const auto bank = PiggyBankParameters::Instance();
    const bool wasReady = bank->IsReady();
    piggyBankEggsCollected = eggsCollected;
    const bool hasFilled = !wasReady && bank->IsReady();
    onPiggyBankEggsCollectedChanged.Raise(eggsCollected);
    if (hasFilled) {
        piggyBankFillCheck = false;
        onPiggyBankIsReady.Raise();
    }
}

// Eggs count only once the shop page is unlocked, and stop counting when the bank is ready or
// complete.
void PlayerData::IncreasePiggyBankEggsCollected() {
    if (!pageShopUnlocked || piggyBankComplete || PiggyBankParameters::Instance()->IsReady())
        return;
    SetPiggyBankEggsCollected(piggyBankEggsCollected + 1);
    onPiggyBankEggsCollectedIncreased.Raise();
}

void PlayerData::SetPiggyBankComplete(bool complete) {
    piggyBankComplete = complete;
    onPiggyBankCompleteSet.Raise(complete);
}

void PlayerData::SetChestsExtraRewardProgression(int progression, bool fireEvent) {
    if (progression < 0) {
        Base::Log::Error("Cannot set ChestsExtraRewardProgression to {}.", progression);
        return;
    }
    // A rise reports the amount gained: from 3 to 5 raises the event with 2. Any fall raises the
    // reset event, even one that ends above 0, and an equal value raises neither.
    const int before = std::exchange(chestsExtraRewardProgression, progression);
    if (fireEvent && progression > before)
        onChestsExtraRewardProgressionIncreased.Raise(Base::WrappingSubtract(progression, before));
    else if (fireEvent && progression < before)
        onChestsExtraRewardProgressionReset.Raise();
}

void PlayerData::IncreaseChestsExtraRewardProgression(int increaseAmount) {
    SetChestsExtraRewardProgression(SaturatingAdd(chestsExtraRewardProgression, increaseAmount));
}

int PlayerData::ChestsExtraRewardMaximum() const {
    return ShopParameters::Instance()->GetCurrentChestsExtraRewardProgressionMaxValue(
        IsOnFTUEExtraRewardsProgression());
}

bool PlayerData::ChestsExtraRewardProgressionIsReadyToBeClaimed() const {
    return chestsExtraRewardProgression >= ChestsExtraRewardMaximum();
}

bool PlayerData::ChestsExtraRewardCanBeCollected() const {
    return ShopParameters::Instance()->GetChestsExtraRewards().CanCollectRewards();
}

bool PlayerData::CanClaimChestsExtraReward() const {
    return ChestsExtraRewardProgressionIsReadyToBeClaimed() && ChestsExtraRewardCanBeCollected();
}

void PlayerData::ClaimChestsExtraReward(bool fireEvent) {
    if (!CanClaimChestsExtraReward()) {
        Base::Log::Error("Can't claim chests extra reward at the moment.");
        return;
    }
    ShopParameters::Instance()->GetChestsExtraRewards().CollectRewards(true, "chest_extra_reward", 0);
    // Progress beyond the maximum carries over: 12 with a maximum of 10 leaves 2. It must be
    // computed before the progression is set to 0 below. With fireEvent, listeners then get a
    // reset followed by an increase of 2, or just the reset if nothing is left over.
    const int surplus = chestsExtraRewardProgression - ChestsExtraRewardMaximum();
    // By way of 0, so that the bar empties before it shows the surplus.
    SetChestsExtraRewardProgression(0, fireEvent);
    chestsExtraRewardsCompleted = SaturatingAdd(chestsExtraRewardsCompleted, 1);
    SetChestsExtraRewardProgression(surplus, fireEvent);
    onChestsExtraRewardClaimed.Raise();
}

void PlayerData::CollectFreeDiamondsOffer(int amount) {
    // The count must be read before the time is stamped. After 3 ads yesterday, the getter resets
    // to 0 and this stores 1; stamping first would make yesterday's 3 look like today's and give
    // 4.
    freeDiamondsOfferAdsWatchedInADay = SaturatingAdd(GetFreeDiamondsOfferAdsWatchedToday(), 1);
    TimeData::Instance()->SetFreeDiamondsOfferAdWatchedNow();
    AddDiamonds(amount, "shop_free_diamonds_offer");
    // The offer's tile shows this amount during the loot.
    if (TLEManager::LootActive()) {
        const int bonus = TLEManager::Instance()->GetTLEParametersData().freeDiamondsOfferTLERewardAmount;
        SetTLECurrency(SaturatingAdd(tleCurrency, bonus), "shop_free_diamonds_offer");
    }
}

// Not const, because reading also clears a count left over from an earlier day.
int PlayerData::GetFreeDiamondsOfferAdsWatchedToday() {
    if (!TimeData::Instance()->FreeDiamondsOfferAdWatchedToday())
        freeDiamondsOfferAdsWatchedInADay = 0;
    return freeDiamondsOfferAdsWatchedInADay;
}

void PlayerData::ResetFreeDiamondsOffer() {
    freeDiamondsOfferAdsWatchedInADay = 0;
    TimeData::Instance()->SetFreeDiamondsOfferAdWatchedNow();
}

}  // namespace Game
