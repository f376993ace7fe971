/*
 * Wires the time travel popup to the game while it is on show: ShowPopup subscribes to world,
 * shard and advert events, sets the price, picks the buttons and fills both counts, and HidePopup
 * unsubscribes. The button handlers do no travelling themselves; they hand the work to
 * TimeTravelStarts with a callback that hides the popup. World events in between switch the whole
 * button group off and on, and shard events refresh one label.
 */
#include "Game/Popups/TimeTravel/Popup_TimeTravel.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeTravelStarts.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

namespace {

constexpr float kRestingAlpha = 0.5f;

// Both counts go through this one formatter, so that they read alike.
std::string Amount(const Base::BigInteger& value) {
    return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(value);
}

}  // namespace

REGISTER(Popup_TimeTravel)

Popup_TimeTravel::ButtonsDisplay Popup_TimeTravel::ChooseButtonsDisplay() {
    // Tested before AdsRemoved, so a player who has removed the adverts but has never travelled
    // still gets the FTUE layout.
    if (StatisticsData::Instance()->TimeTravelsPerformed() < 1)
        return ButtonsDisplay::FTUE;
    return PlayerData::Instance()->AdsRemoved() ? ButtonsDisplay::AdsRemoved : ButtonsDisplay::Default;
}

void Popup_TimeTravel::ShowPopup(bool forceAnimation) {
    // Showing twice without hiding must not subscribe twice, or each event would be handled twice;
    // hence the old subscriptions go first.
    StopListening();
    WorldCore::onWorldCoreStartsExploding.Add(this, &Popup_TimeTravel::OnWorldCoreStartsExploding);
    WorldManager::onWorldDestroyed.Add(this, &Popup_TimeTravel::OnWorldDestroyed);
    WorldManager::onWorldDisplayed.Add(this, &Popup_TimeTravel::OnWorldDisplayed);
    PlayerData::onShardsChanged.Add(this, &Popup_TimeTravel::OnShardsChanged);
    AdsManager::onRewardedAdClosed.Add(this, &Popup_TimeTravel::OnRewardedAdClosed);

    hcButton->SetPrice(TimeTravelStarts::DiamondPrice());
    SetButtonsDisplay(ChooseButtonsDisplay());
    PlayerData& player = *PlayerData::Instance();
    // A start already under way keeps the option it was given; only a fresh visit goes back to 0.
    if (!TimeTravelStarts::UnderWay())
        player.SetTimeTravelOption(0);
    UpdateBothTexts(player.Shards(), GameManager::Instance()->OverallTesseractsEarnings());
    Popup::ShowPopup(forceAnimation);
}

void Popup_TimeTravel::HidePopup() {
    StopListening();
    Popup::HidePopup();
}

void Popup_TimeTravel::StopListening() {
    WorldCore::onWorldCoreStartsExploding.RemoveAll(this);
    WorldManager::onWorldDestroyed.RemoveAll(this);
    WorldManager::onWorldDisplayed.RemoveAll(this);
    PlayerData::onShardsChanged.RemoveAll(this);
    AdsManager::onRewardedAdClosed.RemoveAll(this);
}

void Popup_TimeTravel::SetButtonsDisplay(ButtonsDisplay display) {
    // These comparisons lean on the order of the enum, FTUE 0, Default 1, AdsRemoved 2. Default
    // (1) passes all four and shows everything; FTUE leaves the default button alone; AdsRemoved
    // leaves the advert and diamond buttons without the banner. A new value must be placed with
    // that in mind.
    defaultButton->SetActive(display < ButtonsDisplay::AdsRemoved);
    adButton->SetActive(display > ButtonsDisplay::FTUE);
    hcButton->Owner().SetActive(display > ButtonsDisplay::FTUE);
    removeAdsBanner->SetActive(display == ButtonsDisplay::Default);
}

void Popup_TimeTravel::StartTimeTravel() {
    TimeTravelStarts::Free([this] { HidePopup(); });
}

void Popup_TimeTravel::StartTimeTravelWithDiamonds() {
    TimeTravelStarts::WithDiamonds(*this, [this] { HidePopup(); }, [] { onTimeTravelStartedWithHC.Raise(); });
}

void Popup_TimeTravel::OnHCButtonClicked() {
    // Passes the price the button is showing, set in ShowPopup, rather than asking for it anew.
    TimeTravelStarts::ArmDiamondBonus(*this, hcButton->Price(), [this] { HidePopup(); });
}

void Popup_TimeTravel::OnRewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    TimeTravelStarts::OnRewardedAdClosed(type, rewarded, [this] { HidePopup(); });
}

// The explosion and the destruction both rest the buttons, so either event is enough; they wake
// when a world is displayed.
void Popup_TimeTravel::OnWorldCoreStartsExploding(float) {
    SetButtonsEnabled(false);
}

void Popup_TimeTravel::OnWorldDestroyed(int, int, bool, int) {
    SetButtonsEnabled(false);
}

void Popup_TimeTravel::OnWorldDisplayed(WorldManager&) {
    SetButtonsEnabled(true);
}

void Popup_TimeTravel::SetButtonsEnabled(bool enabled) {
    Hollowpine::SetInteractable(*buttonsCanvasGroup, enabled, kRestingAlpha);
}

// Shards can change while the popup is open; the tesseract count stays as ShowPopup read it.
void Popup_TimeTravel::OnShardsChanged(const Base::BigInteger& shards) {
    UpdateShardsText(shards);
}

void Popup_TimeTravel::UpdateBothTexts(const Base::BigInteger& shards, const Base::BigInteger& tesseracts) {
    UpdateShardsText(shards);
    tesseractsCount->SetText(Amount(tesseracts));
}

void Popup_TimeTravel::UpdateShardsText(const Base::BigInteger& shards) {
    shardsCount->SetText(Amount(shards));
}

}  // namespace Game
