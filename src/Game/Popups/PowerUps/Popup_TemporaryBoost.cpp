/*
 * Shows one temporary boost, gold or damage, and keeps its timer and buttons in step with
 * TempBoostsManager while it is open. Init picks the art, texts and buttons for the given type and
 * remembers that type; ShowPopup then subscribes to the manager's static events, and HidePopup
 * drops them again. Until the free start is spent, the free button stands in for the advert
 * button. From then on the advert button says whether it starts or extends the boost, and it is
 * usable only while another extension still fits.
 */
#include "Game/Popups/PowerUps/Popup_TemporaryBoost.h"

#include "Base/Text.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/UI/Widgets/TLECurrencyDisplay.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

REGISTER(Popup_TemporaryBoost)

namespace {

// Tests for Gold alone, so the damage flag answers for whatever else is passed.
bool FreeUsed(BoostType type) {
    const PlayerData& player = *PlayerData::Instance();
    return type == BoostType::Gold ? player.TempBoostGoldFreeUsed() : player.TempBoostDamageFreeUsed();
}

}  // namespace

void ShowBoostTLEReward(TLECurrencyDisplay& display, bool freeUsed) {
    // Only a video pays event currency, so the free first start shows none.
    const bool shown = freeUsed && TLEManager::LootActive();
    display.Owner().SetActive(shown);
    if (shown)
        display.SetAmount(TLEManager::Instance()->GetTLEParametersData().tempBoostTLERewardAmount);
}

// Reads the boost's state as it is now, since events raised before ShowPopup subscribes do not
// reach this popup.
void Popup_TemporaryBoost::Init(BoostType type) {
    ShowBoostTLEReward(*tleCurrencyDisplay, FreeUsed(type));
    boostType = type;
    const bool gold = type == BoostType::Gold;
    title->SetText(Localization::Localize(gold ? titleGoldKeyID : titleDamageKeyID));
    goldVFXPanel->SetActive(gold);
    artPanelGold->SetActive(gold);
    goldDescription->SetActive(gold);
    damageVFXPanel->SetActive(!gold);
    artPanelDamage->SetActive(!gold);
    damageDescription->SetActive(!gold);
    adButton->SetAdType(gold ? AdsManager::AdType::TempBoost_Gold : AdsManager::AdType::TempBoost_Damage);
    if (squaresVFX)
        squaresVFX->Play();

    const bool freeUsed = FreeUsed(type);
    freeButton->Owner().SetActive(!freeUsed);
    adButton->Owner().SetActive(freeUsed);
    removeAdsBanner->SetActive(freeUsed && !PlayerData::Instance()->AdsRemoved());
    const TempBoostsManager& boosts = *TempBoostsManager::Instance();
    const bool running = boosts.Enabled(type);
    if (running)
        timerText->SetText(Hollowpine::EnhancedUI::SecondsToColonTimer(boosts.Seconds(type)));
    else
        ShowMinutes();
    // While the free start is unspent the advert button is hidden, so its wording is left for
    // OnTempBoostEnabled and its usability for the timer events.
    if (freeUsed) {
        buttonText->SetText(Localization::Localize(running ? extendDurationKeyID : activateKeyID));
        SetAdButtonUsable(running ? boosts.Seconds(type) : 0);
    }
}

void Popup_TemporaryBoost::ShowPopup(bool forceAnimation) {
    // Removing first keeps a second ShowPopup, with no HidePopup between, from registering each
    // handler twice.
    StopListening();
    TempBoostsManager::onTempBoostEnabled.Add(this, &Popup_TemporaryBoost::OnTempBoostEnabled);
    TempBoostsManager::onTempBoostDurationExtended.Add(this, &Popup_TemporaryBoost::OnTempBoostDurationExtended);
    TempBoostsManager::onTempBoostTimerRefreshed.Add(this, &Popup_TemporaryBoost::OnTempBoostTimerRefreshed);
    TempBoostsManager::onTempBoostDisabled.Add(this, &Popup_TemporaryBoost::OnTempBoostDisabled);
    Popup::ShowPopup(forceAnimation);
}

void Popup_TemporaryBoost::HidePopup() {
    StopListening();
    if (squaresVFX)
        squaresVFX->Stop();
    Popup::HidePopup();
}

void Popup_TemporaryBoost::StopListening() {
    TempBoostsManager::onTempBoostEnabled.RemoveAll(this);
    TempBoostsManager::onTempBoostDurationExtended.RemoveAll(this);
    TempBoostsManager::onTempBoostTimerRefreshed.RemoveAll(this);
    TempBoostsManager::onTempBoostDisabled.RemoveAll(this);
}

void Popup_TemporaryBoost::FreeButtonClicked() {
    PlayerData& player = *PlayerData::Instance();
    // The buttons are not touched here; they swap when the manager's event reaches
    // OnTempBoostEnabled.
    if (boostType == BoostType::Damage)
        player.SetFTUETempBoostDamageFreeUsed(true);
    else
        player.SetFTUETempBoostGoldFreeUsed(true);
    TempBoostsManager::RefreshEndTime(boostType);
    player.SaveData();
    TimeData::Instance()->SaveData();
}

void Popup_TemporaryBoost::ShowMinutes() {
    timerText->SetText(Base::Replace(Localization::Localize(minutesKeyID), "%minutes%",
                                     std::to_string(TempBoostsManager::ExtendMinutes())));
}

// An extension must fit whole under the maximum. With a maximum of 3600 and an extension of 900,
// for example, the button works at 2700 seconds left and is disabled at 2701. With 0 left it works
// as long as one extension is no longer than the maximum.
void Popup_TemporaryBoost::SetAdButtonUsable(int secondsLeft) {
    auto& parameters = *TimeData::GetGameParametersData();
    const bool usable = parameters.tempBoostMaxDuration - parameters.TempBoostExtendDuration() >= secondsLeft;
    Hollowpine::SetInteractable(*adButtonCanvasGroup, usable, 0.5f);
}

void Popup_TemporaryBoost::OnTempBoostEnabled(BoostType type) {
    freeButton->Owner().SetActive(false);
    adButton->Owner().SetActive(true);
    removeAdsBanner->SetActive(!PlayerData::Instance()->AdsRemoved());
    if (type == boostType)
        buttonText->SetText(Localization::Localize(extendDurationKeyID));
}

void Popup_TemporaryBoost::OnTempBoostDurationExtended(BoostType) {
    // Going through one handle lets a quick second extension replace the feedback still waiting
    // instead of adding another.
    RestartRoutine(feedback, PlayExtendFeedback());
}

Engine::Routine Popup_TemporaryBoost::PlayExtendFeedback() {
    co_await NextFrame{};
    if (shineVFX)
        shineVFX->Play();
}

void Popup_TemporaryBoost::OnTempBoostTimerRefreshed(BoostType type, int seconds) {
    if (type != boostType)
        return;
    // The button follows the timer even during the opening, but the text is held back until the
    // opening is over.
    SetAdButtonUsable(seconds);
    if (!IsOpening())
        timerText->SetText(Hollowpine::EnhancedUI::SecondsToColonTimer(seconds));
}

void Popup_TemporaryBoost::OnTempBoostDisabled(BoostType type) {
    if (type == boostType)
        buttonText->SetText(Localization::Localize(activateKeyID));
    SetAdButtonUsable(0);
    // With no time left to count down, the label goes back to the minutes that one extension
    // gives.
    if (!IsOpening())
        ShowMinutes();
}

}  // namespace Game
