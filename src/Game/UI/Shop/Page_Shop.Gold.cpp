// Three piles of gold for diamonds, each worth so many times what the whole current world pays.
#include "Game/UI/Shop/Page_Shop.h"

#include "Base/Log.h"
#include "Base/Reflection/Enum.h"
#include "Base/Text.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Game/World/WorldManager.h"

namespace Game {

namespace {

// Seconds between the accepted price and the exchange. PurchaseGoldOfferCo holds the payment lock
// for this long.
constexpr float kPurchaseDelay = 0.5f;

// Used for the tiles and for the overlay text after a purchase, so that the same amount reads the
// same in both places.
std::string Amount(const Base::BigInteger& value) {
    return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(value);
}

// Gold offers count from 1 to 3, so 0 and 4 both throw. PurchaseGoldOffer needs this before it
// turns the index into an OfferName, as the cast itself would accept any number.
void RequireGoldOfferIndex(int goldOfferIndex) {
    if (goldOfferIndex < 1 || goldOfferIndex > 3)
        throw Base::RangeError("There is no gold offer {}.", goldOfferIndex);
}

}  // namespace

// World value times the offer's multiplier, doubled while the gold boost runs: a world worth 1000
// with a multiplier of 5 gives 5000, or 10000 with the boost. Nothing is cached, so the result
// holds only for the moment of the call.
Base::BigInteger Page_Shop::GetGoldOfferGoldAmount(int goldOfferIndex) {
    const int multiplier = ShopParameters::Instance()->GetShopGoldOfferBlockMultiplier(goldOfferIndex);
    Base::BigInteger amount = WorldManager::Instance()->WorldGoldValue() * multiplier;
    if (TempBoostsManager::Instance()->GoldBoostEnabled())
        amount *= 2;
    return amount;
}

void Page_Shop::RefreshGoldOffersAmount() {
    // The array starts at 0 and the offers at 1, hence the index - 1 below.
    const Engine::Ref<Engine::Label> texts[] = {goldOffer1AmountText, goldOffer2AmountText, goldOffer3AmountText};
    for (int index = 1; index <= 3; ++index)
        UpdateGoldOfferAmount(*texts[index - 1], GetGoldOfferGoldAmount(index));
}

void Page_Shop::UpdateGoldOfferAmount(Engine::Label& text, const Base::BigInteger& goldAmount) {
    text.SetText(Amount(goldAmount));
}

void Page_Shop::RefreshGoldOffersPurchaseButtons() {
    const ShopParameters& shop = *ShopParameters::Instance();
    goldOffer1Button->SetPrice(shop.GetShopGoldOfferPrice(1));
    goldOffer2Button->SetPrice(shop.GetShopGoldOfferPrice(2));
    goldOffer3Button->SetPrice(shop.GetShopGoldOfferPrice(3));
}

// The button asks by itself once this has armed the payment; a small price is bought at once.
void Page_Shop::ArmGoldOffer(int goldOfferIndex) {
    // While a purchase waits out its delay, another click must not arm a second payment against
    // diamonds that are about to be spent.
    if (paymentConfirmationLock)
        return;
    const int price = ShopParameters::Instance()->GetShopGoldOfferPrice(goldOfferIndex);
    DiamondPayment::Of(*this).Arm(price, [this, goldOfferIndex](int) { PurchaseGoldOffer(goldOfferIndex); });
}

void Page_Shop::PurchaseGoldOffer(int goldOfferIndex) {
    RequireGoldOfferIndex(goldOfferIndex);
    const int price = ShopParameters::Instance()->GetShopGoldOfferPrice(goldOfferIndex);
    // Fixed now: a boost or a new world during the wait does not change what was accepted.
    Base::BigInteger amount = GetGoldOfferGoldAmount(goldOfferIndex);
    // Offers 1 to 3 become the OfferName values 0 to 2, so the three gold offers must stay the
    // first entries of that enum, in this order.
    const auto offerName = static_cast<OfferName>(goldOfferIndex - 1);
    StartRoutine(PurchaseGoldOfferCo(offerName, std::move(amount), price));
}

// The amount is taken by value because the routine goes on after its caller has returned; a
// reference would then point to a variable that is gone. The lock is released on both ways out,
// the refusal and the completed purchase.
Engine::Routine Page_Shop::PurchaseGoldOfferCo(OfferName offerName, Base::BigInteger goldAmount, int price) {
    paymentConfirmationLock = true;
    co_await Seconds(kPurchaseDelay);
    PlayerData& player = *PlayerData::Instance();
    // Diamonds spent elsewhere during the wait would otherwise buy gold that was never paid for.
    if (player.Diamonds() < price) {
        Base::Log::Warning("Gold offer {} no longer affordable: {} diamonds for {}.", Base::EnumName(offerName),
                           player.Diamonds(), price);
        paymentConfirmationLock = false;
        co_return;
    }
    // Both sides of the exchange are done before the save, so the saved data never holds one
    // without the other.
    player.AddGold(goldAmount);
    player.SpendDiamonds(price, "shop_purchase_gold_offer", Base::EnumName(offerName));
    player.SaveData();
    StatisticsData::Instance()->IncreasePurchaseOnceInTheBox();
    OverlayText::DisplayText(UIParameters::Instance()->goldIcon,
                             Base::Replace(goldEarnedLocaText, "%amount%", Amount(goldAmount)));
    onAnyGoldOfferPurchased.Raise();
    onAnyOfferPurchased.Raise(OfferType::GoldPack, offerName, price);
    paymentConfirmationLock = false;
}

}  // namespace Game
