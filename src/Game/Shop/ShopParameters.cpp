/*
 * Looks up what the fixed shop offers cost and contain, and pays out the free eggs. Numbered
 * fields are gathered into an array and read through OfferAt, which checks the index, while reward
 * assets are converted to a MetaRewardsContainer on request. For the free eggs, the text and the
 * collection go through the same getter, so both follow the tutorial's state at the moment of the
 * call.
 */
#include "Game/Shop/ShopParameters.h"

#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Pets/Roster/PetDatasLists.h"
#include "Game/Shop/Shop.h"
#include "Hollowpine/Extensions/ListExtensions.h"

namespace Game {
namespace {

// `kind` is for the error.
template <class Offers>
auto OfferAt(const Offers& offers, int index, std::string_view kind) {
    // With three offers, 1 to 3 pass and become elements 0 to 2. An empty list rejects every
    // index.
    if (index < 1 || index > std::ssize(offers))
        throw Base::RangeError("Unknown {} Offer Index {}.", kind, index);
    // The plain auto return type makes this a copy, so it outlives the local arrays that callers
    // pass in.
    return offers[index - 1];
}

bool IsPastTutorial() {
    return PlayerData::Instance()->IsFTUECompleted();
}

// During the event's loot phase a free offer pays event currency first; the amount is a member of the event's design.
void PayLootPhaseBonus(int TLEParametersData::* amount, const char* origin) {
    // Outside the loot phase nothing is paid and no event is raised.
    if (!TLEManager::LootActive())
        return;
    const int currency = TLEManager::Instance()->GetTLEParametersData().*amount;
    PlayerData::Instance()->AddTLECurrency(currency, origin);
    // Raised after the currency is added, so that listeners come after the payment.
    Shop::onTLECurrencyReceived.Raise(currency, true);
}

}  // namespace

REGISTER(ShopParameters)

MetaRewardsContainer ShopParameters::TimeLimitedStarterPackPetRewards() const {
    return _timeLimitedStarterPackPetRewards->ToMetaRewardsContainer();
}

MetaRewardsContainer ShopParameters::GetBoosterPackRewards(int packIndex) const {
    // The position in this array is the pack's number, counted from 0, which is why OfferAt does
    // not serve here.
    const std::array packs{boosterPack00RewardsScriptable, boosterPack01RewardsScriptable,
                           boosterPack02RewardsScriptable};
    return Hollowpine::ElementAt(packs, packIndex)->ToMetaRewardsContainer();
}

MetaRewardsContainer ShopParameters::BoosterPack00Rewards() const {
    return GetBoosterPackRewards(0);
}

MetaRewardsContainer ShopParameters::BoosterPack01Rewards() const {
    return GetBoosterPackRewards(1);
}

MetaRewardsContainer ShopParameters::BoosterPack02Rewards() const {
    return GetBoosterPackRewards(2);
}

int ShopParameters::GetShopDiamondsOfferQuantity(int diamondsOfferIndex) const {
    // The order matters: offer 1 reads the first entry, so a field moved here changes which
    // quantity an offer gives.
    const std::array quantities{_shopDiamondsOffer1Quantity, _shopDiamondsOffer2Quantity, _shopDiamondsOffer3Quantity,
                                _shopDiamondsOffer4Quantity, _shopDiamondsOffer5Quantity, _shopDiamondsOffer6Quantity};
    return OfferAt(quantities, diamondsOfferIndex, "Diamonds");
}

// The default of 10800 seconds is 3 hours.
Base::TimeSpan ShopParameters::GetShopFreeEggsOfferDelay() const {
    return Base::TimeSpan::FromSeconds(_shopFreeEggsOfferDelay);
}

// The default of 82800 seconds is 23 hours.
Base::TimeSpan ShopParameters::GetShopFreeRareEggsOfferDelay() const {
    return Base::TimeSpan::FromSeconds(_shopFreeRareEggsOfferDelay);
}

MetaRewardsContainer ShopParameters::GetFreeCommonEggsOfferMetaRewards() const {
    // Both choices are members of the same type, so the reference binds to one of them without
    // copying it.
    const Rewards& rewards = IsPastTutorial() ? freeCommonEggsOfferMetaRewards : freeCommonEggsOfferMetaRewardsFTUE;
    return rewards->ToMetaRewardsContainer();
}

MetaRewardsContainer ShopParameters::GetFreeRareEggsOfferMetaRewards() const {
    const Rewards& rewards = IsPastTutorial() ? freeRareEggsOfferMetaRewards : freeRareEggsOfferMetaRewardsFTUE;
    return rewards->ToMetaRewardsContainer();
}

// Describes the list that collecting would pay now; a text kept on screen goes stale once the
// tutorial is completed.
std::string ShopParameters::GetShopFreeCommonEggsOfferDisplayText(bool shortInfo) const {
    return GetFreeCommonEggsOfferMetaRewards().GetInfoText(shortInfo);
}

std::string ShopParameters::GetShopFreeRareEggsOfferDisplayText(bool shortInfo) const {
    return GetFreeRareEggsOfferMetaRewards().GetInfoText(shortInfo);
}

// The offer's delay is neither checked nor restarted here, so the caller must decide when the
// offer is due and call this once for each claim.
void ShopParameters::CollectShopFreeCommonEggRewards() const {
    PayLootPhaseBonus(&TLEParametersData::freeEggsOfferTLERewardAmount, "free_eggs");
    GetFreeCommonEggsOfferMetaRewards().CollectRewards(true, "free_offer_common_eggs", 0);
}

// As with the common eggs, the caller keeps track of the delay.
void ShopParameters::CollectShopFreeRareEggRewards() const {
    PayLootPhaseBonus(&TLEParametersData::freeRareEggsOfferTLERewardAmount, "free_rare_eggs");
    GetFreeRareEggsOfferMetaRewards().CollectRewards(true, "free_offer_rare_eggs", 0);
}

// Index 2 gives the second price, 50 by default.
int ShopParameters::GetShopGoldOfferPrice(int goldOfferIndex) const {
    const std::array prices{_shopGoldOffer1Price, _shopGoldOffer2Price, _shopGoldOffer3Price};
    return OfferAt(prices, goldOfferIndex, "Gold");
}

// The multipliers must stay in the same order as the prices above, since one index names the same
// offer in both.
int ShopParameters::GetShopGoldOfferBlockMultiplier(int goldOfferIndex) const {
    const std::array multipliers{_shopGoldOffer1BlockMultiplier, _shopGoldOffer2BlockMultiplier,
                                 _shopGoldOffer3BlockMultiplier};
    return OfferAt(multipliers, goldOfferIndex, "Gold");
}

int ShopParameters::GetShopEggsOfferPrice(int eggsOfferIndex) const {
    const std::array prices{_shopEggsOffer1Price, _shopEggsOffer2Price, _shopEggsOffer3Price};
    return OfferAt(prices, eggsOfferIndex, "Eggs");
}

// The limit is the length of the configured list, not a fixed three: with two entries, offer 3
// throws here although GetShopEggsOfferPrice still answers for it.
MetaRewardsContainer ShopParameters::GetEggsOfferMetaRewards(int eggsOfferIndex) const {
    return OfferAt(_eggsOffersMetaRewards, eggsOfferIndex, "Eggs")->ToMetaRewardsContainer();
}

// This is a separate list with its own length, so it needs an entry for each offer too.
MetaRewardsContainer ShopParameters::GetFirstEggsOfferMetaRewards(int eggsOfferIndex) const {
    return OfferAt(_firstEggsOffersMetaRewards, eggsOfferIndex, "Eggs")->ToMetaRewardsContainer();
}

// Describes the regular contents, not those of a first purchase.
std::string ShopParameters::GetEggsOfferInfoText(int eggsOfferIndex) const {
    return GetEggsOfferMetaRewards(eggsOfferIndex).GetInfoText(false);
}

// This list also runs parallel to the egg offers and must be as long as they are many.
int ShopParameters::GetEggsOffersExtraRewardProgressionValue(int eggsOfferIndex) const {
    return OfferAt(_eggsOffersExtraRewardProgressionValue, eggsOfferIndex, "Eggs");
}

// The caller says which progression it means; the tutorial's state is not read here. The defaults
// are 25 in the tutorial's progression and 150 in the other.
int ShopParameters::GetCurrentChestsExtraRewardProgressionMaxValue(bool isFTUEProgression) const {
    return isFTUEProgression ? _chestsExtraRewardProgressionFTUEMaxValue : _chestsExtraRewardProgressionMaxValue;
}

MetaRewardsContainer ShopParameters::GetChestsExtraRewards() const {
    return _chestsExtraRewards->ToMetaRewardsContainer();
}

}  // namespace Game
