/*
 * Runs the shop tile that gives diamonds for watching an advert. Init subscribes to the advert and
 * event signals and draws the tile, and OnDestroy undoes the subscriptions. Refresh reads the
 * phase, the amounts and the day's count anew and picks the ready or the cooldown layout. During a
 * cooldown, Update keeps the timer running and calls Refresh when it ends.
 */
#include "Game/Shop/Tiles/UI_Free_Diamonds_Offer.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"

#include <fmt/format.h>

namespace Game {

REGISTER(UI_Free_Diamonds_Offer)

void UI_Free_Diamonds_Offer::Init() {
    // Removing before adding keeps one subscription for each signal, even if Init runs again.
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    AdsManager::onRewardedAdClosed.Add(this, &UI_Free_Diamonds_Offer::OnRewardedAdClosed);
    TLEManager::onTLEStart.RemoveAll(this);
    TLEManager::onTLEStart.Add(this, &UI_Free_Diamonds_Offer::OnTLEStart);
    TLEManager::onTLEEnd.RemoveAll(this);
    TLEManager::onTLEEnd.Add(this, &UI_Free_Diamonds_Offer::OnTLEEnd);
    Refresh();
}

void UI_Free_Diamonds_Offer::OnDestroy() {
    // The signals are static and can outlive this tile, so a subscription left behind would call a
    // destroyed object.
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    TLEManager::onTLEStart.RemoveAll(this);
    TLEManager::onTLEEnd.RemoveAll(this);
}

void UI_Free_Diamonds_Offer::Refresh() {
    const auto events = TLEManager::Instance();
    // The null check also covers RefreshTLEAmount, which uses the manager without one.
    if (events && events->Phase() == TLEPhase::LOOT)
        ShowTLEView();
    else
        ShowBaseView();
    const GameParametersData& design = *DesignData().GetGameParametersData();
    const int max = design.maxFreeDiamondsOffersPerDay;
    const int watched = PlayerData::Instance()->GetFreeDiamondsOfferAdsWatchedToday();
    DiamondsAmountText->SetText(Hollowpine::SpaceSeparate(std::to_string(design.freeDiamondsOfferAmountGiven)));
    // With a limit of 5, 4 watched still offers an advert and shows 4/5; 5 starts the cooldown.
    if (watched < max)
        SetAdLoadedMode();
    else
        SetCooldownMode();
    AdWatchedAmountText->SetText(fmt::format("{}/{}", watched, max));
}

void UI_Free_Diamonds_Offer::ShowBaseView() {
    baseImageLayout->SetActive(true);
    tleImageLayout->SetActive(false);
}

void UI_Free_Diamonds_Offer::ShowTLEView() {
    baseImageLayout->SetActive(false);
    tleImageLayout->SetActive(true);
    RefreshTLEAmount();
}

void UI_Free_Diamonds_Offer::RefreshTLEAmount() {
    const int amount = TLEManager::Instance()->GetTLEParametersData().freeDiamondsOfferTLERewardAmount;
    tleCurrencyDisplay->SetText("+" + Hollowpine::SpaceSeparate(std::to_string(amount)));
}

void UI_Free_Diamonds_Offer::SetAdLoadedMode() {
    // Must run before mode is overwritten: only a change from cooldown raises the signal, not a
    // refresh of a tile that is already ready.
    if (mode == Mode::Cooldown && PlayerData::Instance()->CurrentFTUEState() > FTUEState::LevelUpPet)
        onAdLoadedModeDisplayed.Raise();
    mode = Mode::AdLoaded;
    LayoutAdLoaded->SetActive(true);
    LayoutAdCooldown->SetActive(false);
    adButton->SetAdType(AdsManager::AdType::Shop_FreeDiamondsOffer);
}

void UI_Free_Diamonds_Offer::SetCooldownMode() {
    mode = Mode::Cooldown;
    LayoutAdLoaded->SetActive(false);
    LayoutAdCooldown->SetActive(true);
    // The result can be ignored, as Update asks again while the mode is Cooldown.
    RefreshTimer();
}

bool UI_Free_Diamonds_Offer::RefreshTimer() {
    // The cast drops fractions, so 0.9 seconds left counts as finished.
    const auto seconds = static_cast<int>(TimeData::Instance()->GetDelayUntilNextFreeDiamondsOfferAd().TotalSeconds());
    if (seconds < 1)
        return true;
    AdCooldownTimerText->SetText(Hollowpine::EnhancedUI::SecondsToColonTimer(seconds));
    return false;
}

void UI_Free_Diamonds_Offer::Update() {
    // The end of the timer does not itself make the advert ready: Refresh compares the count again
    // and returns to the cooldown if it is still at the limit.
    if (mode == Mode::Cooldown && RefreshTimer())
        Refresh();
}

void UI_Free_Diamonds_Offer::OnRewardedAdClosed(AdsManager::AdType type, bool success) {
    if (type == AdsManager::AdType::Shop_FreeDiamondsOffer && success)
        Refresh();
}

}  // namespace Game
