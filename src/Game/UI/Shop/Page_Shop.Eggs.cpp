// Three chests of eggs, for diamonds or for a key of their tier. Each purchase brings the chests' extra reward nearer.
#include "Game/UI/Shop/Page_Shop.h"

#include "Base/Log.h"
#include "Base/Reflection/Enum.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Shop/UI_EggsOffer.h"

namespace Game {

namespace {

// In seconds, between the start of a diamond purchase and the moment it is carried out.
constexpr float kPurchaseDelay = 0.5f;

// Every index other than 2 and 3, not just 1, gives the name of the first key offer.
OfferName KeyOfferName(int eggsOfferIndex) {
    switch (eggsOfferIndex) {
    case 2: return OfferName::KeyToEggs002;
    case 3: return OfferName::KeyToEggs003;
    default: return OfferName::KeyToEggs001;
    }
}

}  // namespace

// Each tile answers its own buttons: a diamond button through TryPurchaseEggsOfferWithDiamonds, a key button through
// PurchaseEggsOfferWithKey.
void Page_Shop::InitializeEggsOffers() {
    // Offers are numbered from 1 and the array from 0, so offer 3 is tiles[2].
    const Engine::Ref<UI_EggsOffer> tiles[] = {eggsOffer1, eggsOffer2, eggsOffer3};
    for (int index = 1; index <= 3; ++index)
        tiles[index - 1]->Initialize(index);
}

void Page_Shop::TryPurchaseEggsOfferWithDiamonds(int eggsOfferIndex, int diamondsPrice) {
    // While an earlier diamond purchase waits out its delay, another press on any of the three
    // tiles does nothing.
    if (paymentConfirmationLock)
        return;
    DiamondPayment::Of(*this).Arm(
        diamondsPrice, [this, eggsOfferIndex](int paid) { PurchaseEggsOfferWithDiamonds(eggsOfferIndex, paid); });
}

void Page_Shop::PurchaseEggsOfferWithDiamonds(int eggsOfferIndex, int diamondsPrice) {
    StartRoutine(PurchaseEggsOfferWithDiamondsCo(eggsOfferIndex, diamondsPrice));
}

Engine::Routine Page_Shop::PurchaseEggsOfferWithDiamondsCo(int eggsOfferIndex, int price) {
    // Taken before the wait, so that TryPurchaseEggsOfferWithDiamonds turns presses away during
    // the delay; both the short-balance exit and the completed purchase release it.
    paymentConfirmationLock = true;
    co_await Seconds(kPurchaseDelay);
    PlayerData& player = *PlayerData::Instance();
    const OfferName name = Shop::GetShopEggsOfferName(eggsOfferIndex);
    // Diamonds may have been spent elsewhere during the delay, so the balance is read again here.
    // When it falls short, nothing has been counted, handed out or charged yet, and only the lock
    // has to be undone.
    if (player.Diamonds() < price) {
        Base::Log::Warning("Eggs offer {} no longer affordable: {} diamonds for {}.", Base::EnumName(name),
                           player.Diamonds(), price);
        paymentConfirmationLock = false;
        co_return;
    }
    StatisticsData& statistics = *StatisticsData::Instance();
    statistics.IncreasePurchaseOnceInTheBox();
    statistics.IncreaseShopPurchaseEggsOffer();
    CollectEggsOfferRewards(eggsOfferIndex);
    player.SpendDiamonds(price, "shop_purchase_eggs_offer", Base::EnumName(name));
    onAnyOfferPurchased.Raise(OfferType::EggsPack, name, price);
    // TriggerChestPointBurst picks its tile and sprite by this name, so it is set before the
    // chest's points are added.
    _currentOfferName = name;
    Shop::NotifyPurchase();
    paymentConfirmationLock = false;
    IncreaseChestsProgression(eggsOfferIndex);
    // The chest's eggs, the payment and the points go into the save together.
    player.SaveData();
}

// Works like the diamond purchase but completes within the call: no delay, no lock and no
// confirmation. A missing key ends it before any statistic, reward or key changes.
void Page_Shop::PurchaseEggsOfferWithKey(int eggsOfferIndex) {
    PlayerData& player = *PlayerData::Instance();
    if (player.GetKeyAmount(eggsOfferIndex) < 1) {
        Base::Log::Error("Not enough keys to purchase EggsOffer {}.", eggsOfferIndex);
        return;
    }
    StatisticsData& statistics = *StatisticsData::Instance();
    statistics.IncreasePurchaseOnceInTheBox();
    statistics.IncreaseShopPurchaseEggsOffer();
    player.SpendKeys(eggsOfferIndex, 1);
    CollectEggsOfferRewards(eggsOfferIndex);
    const OfferName name = KeyOfferName(eggsOfferIndex);
    // A key purchase costs no diamonds, so listeners get a price of 0 and can tell it from a
    // diamond purchase by the offer name.
    onAnyOfferPurchased.Raise(OfferType::EggsPack, name, 0);
    _currentOfferName = name;
    IncreaseChestsProgression(eggsOfferIndex);
    player.SaveData();
}

// Both paths count the purchase first, so the first chest ever bought, of any tier, holds the first-purchase list.
void Page_Shop::CollectEggsOfferRewards(int eggsOfferIndex) {
    // This purchase is already in the count: the first chest reads 1 and takes the first-purchase
    // list, while the second reads 2 and takes the regular list, even if it is of another tier or
    // paid the other way.
    const MetaRewardsContainer rewards = StatisticsData::Instance()->ShopPurchaseEggsOffer() < 2
                                             ? GetFirstEggsOfferMetaRewardsContainer(eggsOfferIndex)
                                             : GetEggsOfferMetaRewardsContainer(eggsOfferIndex);
    rewards.CollectRewards(true, "eggs_offer", eggsOfferIndex);
}

MetaRewardsContainer Page_Shop::GetEggsOfferMetaRewardsContainer(int eggsOfferIndex) {
    return Shop::GetEggsOfferMetaRewards(eggsOfferIndex);
}

MetaRewardsContainer Page_Shop::GetFirstEggsOfferMetaRewardsContainer(int eggsOfferIndex) {
    return Shop::GetFirstEggsOfferMetaRewards(eggsOfferIndex);
}

void Page_Shop::IncreaseChestsProgression(int eggsOfferIndex) {
    PlayerData& player = *PlayerData::Instance();
    // While the extra reward cannot be collected, a chest adds no points at all; they are not kept
    // for later.
    if (player.ChestsExtraRewardCanBeCollected())
        player.IncreaseChestsExtraRewardProgression(
            ShopParameters::Instance()->GetEggsOffersExtraRewardProgressionValue(eggsOfferIndex));
}

// Finds the tile from the distance between the last purchased offer's name and the first name of
// its range, which relies on each range holding three consecutive enum values. A name two above
// DiamondsToEggs001 gives tile 2, so the burst starts at eggsOffer3 with the diamond sprite; one
// equal to KeyToEggs001 gives tile 0 and the key sprite.
void Page_Shop::TriggerChestPointBurst(int amount) {
    const int value = static_cast<int>(_currentOfferName);
    const int diamonds = static_cast<int>(OfferName::DiamondsToEggs001);
    const int keys = static_cast<int>(OfferName::KeyToEggs001);
    int tile = -1;
    Engine::Ref<Engine::Sprite> sprite;
    if (value >= diamonds && value < diamonds + 3) {
        tile = value - diamonds;
        sprite = chestPoint_Diamonds;
    } else if (value >= keys && value < keys + 3) {
        tile = value - keys;
        sprite = chestPoint_Keys;
    }
    // A name in neither range belongs to no chest tile, so there is no place to start a burst from
    // and nothing is raised.
    if (tile < 0)
        return;
    const Engine::Ref<UI_EggsOffer> tiles[] = {eggsOffer1, eggsOffer2, eggsOffer3};
    onAnyEggsOfferPurchased.Raise(*tiles[tile]->Owner().Get<Engine::RectTransform>(), amount, *unlockGaugeTarget,
                                  sprite);
}

}  // namespace Game
