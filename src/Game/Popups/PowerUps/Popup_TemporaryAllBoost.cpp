#include "Game/Popups/PowerUps/Popup_TemporaryAllBoost.h"

#include "Base/Text.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

REGISTER(TempBoostDisplayItem)
REGISTER(Popup_TemporaryAllBoost)

// ---- One boost ------------------------------------------------------------------------------------------------------

void TempBoostDisplayItem::OnEnable() {
    TempBoostsManager::onTempBoostEnabled.Add(this, &TempBoostDisplayItem::Refresh);
    TempBoostsManager::onTempBoostTimerRefreshed.Add(this, &TempBoostDisplayItem::Refresh);
    TempBoostsManager::onTempBoostDisabled.Add(this, &TempBoostDisplayItem::Refresh);
}

void TempBoostDisplayItem::OnDisable() {
    TempBoostsManager::onTempBoostEnabled.RemoveAll(this);
    TempBoostsManager::onTempBoostTimerRefreshed.RemoveAll(this);
    TempBoostsManager::onTempBoostDisabled.RemoveAll(this);
}

void TempBoostDisplayItem::Init() {
    adButton->SetAdType(boostType == BoostType::Gold ? AdsManager::AdType::TempBoost_Gold
                                                     : AdsManager::AdType::TempBoost_Damage);
    Refresh();
}

void TempBoostDisplayItem::Refresh() {
    const PlayerData& player = *PlayerData::Instance();
    const bool freeUsed =
        boostType == BoostType::Gold ? player.TempBoostGoldFreeUsed() : player.TempBoostDamageFreeUsed();
    const TempBoostsManager& boosts = *TempBoostsManager::Instance();
    const bool running = boosts.Enabled(boostType);
    const int seconds = boosts.Seconds(boostType);
    freeButton->Owner().SetActive(!freeUsed);
    adButton->Owner().SetActive(freeUsed);
    for (const auto& image : images)
        image->SetColor(running ? enabledColor : disabledColor);
    timerText->SetText(running ? Hollowpine::EnhancedUI::SecondsToColonTimer(seconds)
                               : Base::Replace(Localization::Localize(minutesKeyID), "%minutes%",
                                               std::to_string(TempBoostsManager::ExtendMinutes())));
    buttonText->SetText(Localization::Localize(running ? extendKeyID : activateKeyID));
    auto& parameters = *TimeData::GetGameParametersData();
    // One more use would pass the most a boost may have left.
    const bool full = running && seconds > parameters.tempBoostMaxDuration - parameters.TempBoostExtendDuration();
    Hollowpine::SetInteractable(*adButtonCanvasGroup, !full, 0.5f);
}

void TempBoostDisplayItem::FreeButtonClicked() {
    PlayerData& player = *PlayerData::Instance();
    if (boostType == BoostType::Gold)
        player.SetFTUETempBoostGoldFreeUsed(true);
    else
        player.SetFTUETempBoostDamageFreeUsed(true);
    TempBoostsManager::RefreshEndTime(boostType);
    player.SaveData();
    TimeData::Instance()->SaveData();
    Refresh();
}

// ---- The popup ------------------------------------------------------------------------------------------------------

void Popup_TemporaryAllBoost::OnEnable() {
    Popup::OnEnable();
    TempBoostsManager::onTempBoostEnabled.Add(this, &Popup_TemporaryAllBoost::RefreshShards);
    TempBoostsManager::onTempBoostDisabled.Add(this, &Popup_TemporaryAllBoost::RefreshShards);
}

void Popup_TemporaryAllBoost::OnDisable() {
    Popup::OnDisable();
    TempBoostsManager::onTempBoostEnabled.RemoveAll(this);
    TempBoostsManager::onTempBoostDisabled.RemoveAll(this);
}

void Popup_TemporaryAllBoost::Init() {
    for (const auto& item : boostItems)
        item->Init();
    RefreshShards();
}

void Popup_TemporaryAllBoost::RefreshShards() {
    const bool both = TempBoostsManager::Instance()->AllBoostEnabled();
    for (const auto& image : shardImages)
        image->SetColor(both ? enabledColor : disabledColor);
    godrays->SetActive(both);
}

void Popup_TemporaryAllBoost::CloseButtonClicked() {
    // The tutorial's step asks for a boost: it cannot be left before one is started.
    if (PlayerData::Instance()->CurrentFTUEState() == FTUEState::ActivateTempBoost)
        return;
    Popup::CloseButtonClicked();
}

}  // namespace Game
