// What an advert pays for: common eggs every few hours, rare eggs about once a day, and diamonds a few times a day.
#include "Game/UI/Shop/Page_Shop.h"

#include "Base/Text.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Game/UI/Widgets/TLECurrencyDisplay.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

namespace Game {

namespace {

// The readyIn text keeps its "%timer%" mark until here, so one cached translation serves both
// offers. Any fraction of a second is dropped by the cast: with 59.9 seconds left the timer reads
// as 59, and during the last second it shows zero while the callers still count the offer as
// waiting, since they test the delay before the cast.
std::string Countdown(const std::string& readyIn, const Base::TimeSpan& delay) {
    const auto seconds = static_cast<int>(delay.TotalSeconds());
    return Base::Replace(readyIn, "%timer%",
                         UIParameters::Instance()->TextYellow(Hollowpine::EnhancedUI::SecondsToColonTimer(seconds)));
}

}  // namespace

void Page_Shop::RefreshFreeEggsOffersDisplay() {
    const ShopParameters& shop = *ShopParameters::Instance();
    freeEggsOfferCount->SetText(shop.GetShopFreeCommonEggsOfferDisplayText(true));
    freeRareEggsOfferCount->SetText(shop.GetShopFreeRareEggsOfferDisplayText(true));
}

// Does nothing while the offer is unlocked, so the once-a-second call cannot run the unlocking
// again or write a countdown over it. Once the delay is zero or below, as it also is when the time
// ran out while the game was closed, the offer opens instead of showing a negative timer.
void Page_Shop::RefreshFreeEggsOfferTimer() {
    if (freeEggsOfferUnlocked)
        return;
    const Base::TimeSpan delay = TimeData::Instance()->GetDelayUntilNextFreeEggsOffer();
    if (delay.TotalSeconds() <= 0)
        UnlockFreeEggsOffer();
    else
        freeEggsOfferTimer->SetText(Countdown(readyInLocaText, delay));
}

// Same steps as for the common eggs, but with its own flag and its own delay, so either offer can
// be open while the other still counts down.
void Page_Shop::RefreshFreeRareEggsOfferTimer() {
    if (freeRareEggsOfferUnlocked)
        return;
    const Base::TimeSpan delay = TimeData::Instance()->GetDelayUntilNextFreeRareEggsOffer();
    if (delay.TotalSeconds() <= 0)
        UnlockFreeRareEggsOffer();
    else
        freeRareEggsOfferTimer->SetText(Countdown(readyInLocaText, delay));
}

// In real seconds, so that it keeps time while the game is slowed.
Engine::Routine Page_Shop::RefreshTimers() {
    // The loop has no end of its own: it runs until its handle is stopped, as OnPlayerDataDeleted
    // does, or replaced by RestartTimers. Both timers are refreshed before the wait, so a restart
    // shows current values without first letting a second go by.
    while (true) {
        RefreshFreeEggsOfferTimer();
        RefreshFreeRareEggsOfferTimer();
        co_await Engine::RealSeconds(1);
    }
}

// The handle is kept in the timers field, which lets this be called from both InitPage and
// OnShopUnlock and lets OnPlayerDataDeleted stop the loop.
void Page_Shop::RestartTimers() {
    RestartRoutine(timers, RefreshTimers());
}

// Called from the timer refresh when the delay has run out. The flag comes first, as it is what
// keeps the next tick from coming back here. Button and timer swap places, and the warning check
// goes to false, which means that the player has not yet seen the offer; LateUpdate sets it back
// once the offer's anchor scrolls into view.
void Page_Shop::UnlockFreeEggsOffer() {
    freeEggsOfferUnlocked = true;
    freeEggsOfferTimer->SetText(QZR::Localization::Localize(offerAvailableKeyID));
    freeEggsOfferTimer->Owner().SetActive(false);
    freeEggsOfferButton->SetActive(true);
    adWarningCheck01 = false;
    ShowSlotWarning();
    TimeData& time = *TimeData::Instance();
    // The offer's date is renewed and saved at the moment of unlocking, not when the advert has
    // been watched.
    time.RefreshShopFreeEggsOfferDateTime();
    time.SaveData();
}

void Page_Shop::UnlockFreeRareEggsOffer() {
    freeRareEggsOfferUnlocked = true;
    freeRareEggsOfferTimer->SetText(QZR::Localization::Localize(offerAvailableKeyID));
    freeRareEggsOfferTimer->Owner().SetActive(false);
    freeRareEggsOfferButton->SetActive(true);
    adWarningCheck02 = false;
    ShowSlotWarning();
    TimeData& time = *TimeData::Instance();
    time.RefreshShopFreeRareEggsOfferDateTime();
    time.SaveData();
}

// Button and countdown exclude each other, so both are derived from the one flag. Call this after
// each change of a flag that does not go through the unlock methods, which switch the two by
// themselves.
void Page_Shop::HideUnavailableFreeOffers() {
    freeEggsOfferButton->SetActive(freeEggsOfferUnlocked);
    freeEggsOfferTimer->Owner().SetActive(!freeEggsOfferUnlocked);
    freeRareEggsOfferButton->SetActive(freeRareEggsOfferUnlocked);
    freeRareEggsOfferTimer->Owner().SetActive(!freeRareEggsOfferUnlocked);
}

void Page_Shop::ShowFreeEggsOffersBasic() {
    for (auto* frame : {&freeEggsOfferBasicFrame, &freeRareEggsOfferBasicFrame})
        (*frame)->SetActive(true);
    for (auto* frame : {&freeEggsOfferTLEFrame, &freeRareEggsOfferTLEFrame})
        (*frame)->SetActive(false);
}

void Page_Shop::ShowFreeEggsOffersTLE() {
    for (auto* frame : {&freeEggsOfferBasicFrame, &freeRareEggsOfferBasicFrame})
        (*frame)->SetActive(false);
    for (auto* frame : {&freeEggsOfferTLEFrame, &freeRareEggsOfferTLEFrame})
        (*frame)->SetActive(true);
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    freeEggsOfferTleCurrencyDisplay->SetAmount(parameters.freeEggsOfferTLERewardAmount);
    freeRareEggsOfferTleCurrencyDisplay->SetAmount(parameters.freeRareEggsOfferTLERewardAmount);
}

// Reads the state back from the scene instead of keeping a flag, and is true only if both offers
// show their event frame. ShowFreeEggsOffersBasic and ShowFreeEggsOffersTLE switch the two
// together.
bool Page_Shop::FreeEggsOffersShowTLE() const {
    return freeEggsOfferTLEFrame->IsActive() && freeRareEggsOfferTLEFrame->IsActive();
}

// Pays out according to the advert that was closed. Types that do not belong to the shop's free
// offers fall through to the default and change nothing.
void Page_Shop::OnFreeOfferAdClosed(AdsManager::AdType type) {
    StatisticsData& statistics = *StatisticsData::Instance();
    switch (type) {
    case AdsManager::AdType::Shop_FreeEggsOffer:
        onFreeEggsOfferRetrieved.Raise();
        // During the loot phase the offer also pays event currency, which flies to the event tab's counter.
        SetUIBurstParticleTarget();
        ShopParameters::Instance()->CollectShopFreeCommonEggRewards();
        statistics.IncreasePurchaseOnceInTheBox();
        PlayerData::Instance()->SaveData();
        // The flag must be cleared before the next calls: HideUnavailableFreeOffers reads it to
        // bring the countdown back, and RefreshFreeEggsOfferTimer returns at once while it is set.
        // The direct refresh fills the timer now rather than at the next tick, and if the delay
        // has already run out it unlocks the offer again straight away.
        freeEggsOfferUnlocked = false;
        // A collected offer has nothing left to point at, so its check counts as seen and no
        // longer holds up the warning on the slot.
        adWarningCheck01 = true;
        HideUnavailableFreeOffers();
        RefreshFreeEggsOfferTimer();
        break;
    case AdsManager::AdType::Shop_FreeRareEggsOffer:
        onFreeRareEggsOfferRetrieved.Raise();
        SetUIBurstParticleTarget();
        ShopParameters::Instance()->CollectShopFreeRareEggRewards();
        statistics.IncreasePurchaseOnceInTheBox();
        PlayerData::Instance()->SaveData();
        freeRareEggsOfferUnlocked = false;
        adWarningCheck02 = true;
        HideUnavailableFreeOffers();
        RefreshFreeRareEggsOfferTimer();
        break;
    case AdsManager::AdType::Shop_FreeDiamondsOffer: {
        // The amount is read once, so that the diamonds given and the number in the overlay text
        // are the same.
        const int amount = DesignData().GetGameParametersData()->freeDiamondsOfferAmountGiven;
        PlayerData& player = *PlayerData::Instance();
        player.CollectFreeDiamondsOffer(amount);
        statistics.IncreasePurchaseOnceInTheBox();
        player.SaveData();
        OverlayText::DisplayText(UIParameters::Instance()->diamondIcon,
                                 Base::Replace(diamondsEarnedLocaText, "%amount%", std::to_string(amount)));
        onFreeDiamondsOfferPurchased.Raise();
        break;
    }
    default: break;
    }
}

// The event is shared by all info buttons, so the sender is recognised by its address. A button
// that matches none of the page's own is ignored and the panel keeps its text.
void Page_Shop::OnInfoButtonClicked(const InfoButton& button) {
    const ShopParameters& shop = *ShopParameters::Instance();
    // Holds pointers to the key strings, not copies; they point into the page, which outlives this
    // call.
    const std::pair<const InfoButton*, const std::string*> keyOffers[] = {
        {tleKeyOffer1InfoButton.Get(), &tleKeyOffer1InfoButtonKey},
        {tleKeyOffer2InfoButton.Get(), &tleKeyOffer2InfoButtonKey},
        {tleKeyOffer3InfoButton.Get(), &tleKeyOffer3InfoButtonKey},
    };
    for (const auto& [keyOfferButton, key] : keyOffers) {
        if (&button == keyOfferButton) {
            InfoPanel::Instance()->SetText(QZR::Localization::Localize(*key), Engine::Label::Align::Center);
            return;
        }
    }
    if (&button == tleDescriptionInfoButton.Get())
        InfoPanel::Instance()->SetText(
            TLEManager::Instance()->FillTLECurrencyNameString(QZR::Localization::Localize(tleDescriptionInfoButtonKey)),
            Engine::Label::Align::Center);
    else if (&button == freeEggsOfferInfoButton.Get())
        InfoPanel::Instance()->SetText(shop.GetShopFreeCommonEggsOfferDisplayText(false), Engine::Label::Align::Center);
    else if (&button == freeRareEggsOfferInfoButton.Get())
        InfoPanel::Instance()->SetText(shop.GetShopFreeRareEggsOfferDisplayText(false), Engine::Label::Align::Center);
    else if (&button == piggyBankInfoButton.Get())
        InfoPanel::Instance()->SetText(QZR::Localization::Localize(piggyInfoKeyID), Engine::Label::Align::Center);
}

// Gives the diamonds without any payment, then saves and raises the same event as the store's
// diamond offers, so that its listeners react as they would to a purchase.
void Page_Shop::CheatPurchaseDiamondsPack(int quantity) {
    PlayerData& player = *PlayerData::Instance();
    player.AddDiamonds(quantity, {});
    player.SaveData();
    OverlayText::DisplayText(
        UIParameters::Instance()->diamondIcon,
        Base::Replace(diamondsEarnedLocaText, "%amount%", Hollowpine::EnhancedUI::IntSplit(quantity, " ", 3)), 1);
    Shop::onAnyDiamondsOfferPurchased.Raise();
}

}  // namespace Game
