/*
 * Drives the one button that stands for both boosts. The boost, tutorial and loading events lead
 * to Refresh, which repaints the colours and groups from TempBoostsManager and then sets the
 * visibility, the mark and the focus arrow from the tutorial state. Timer ticks rewrite the time
 * text alone, and a new world rechecks just the focus arrow, since that depends on the kind of
 * world. Update does no more than float the multiplier.
 */
#include "Game/UI/PowerUps/Button_TemporaryBoost.h"

#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PowerUps/Popup_TemporaryAllBoost.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/UI/EnhancedUI.h"

#include <cmath>

namespace Game {

REGISTER(Button_TemporaryBoost)

void Button_TemporaryBoost::OnEnable() {
    // The listeners added here must match the RemoveAll calls in OnDisable, or a static event
    // would go on calling a disabled button.
    GameManager::onGameLoaded.Add(this, &Button_TemporaryBoost::Refresh);
    PlayerData::onPlayerDataDeleted.Add(this, &Button_TemporaryBoost::Reset);
    // It does not matter which boost was switched, because Refresh reads the state of both from
    // the manager.
    TempBoostsManager::onTempBoostEnabled.Add(this, &Button_TemporaryBoost::Refresh);
    TempBoostsManager::onTempBoostTimerRefreshed.Add(this, &Button_TemporaryBoost::RefreshTimer);
    TempBoostsManager::onTempBoostDisabled.Add(this, &Button_TemporaryBoost::Refresh);
    PlayerData::OnUpdateFTUEState.Add(this, &Button_TemporaryBoost::Refresh);
    FTUE::onTempBoostUnlock.Add(this, &Button_TemporaryBoost::Unlock);
    FTUE::onFTUEStateChanged.Add(this, &Button_TemporaryBoost::OnFTUEStateChanged);
    WorldManager::onWorldCreated.Add(this, &Button_TemporaryBoost::OnWorldCreated);
    // When the game is already initialized, onGameLoaded may have been raised before this button
    // listened.
    if (GameManager::Instance()->GameInitialized())
        Refresh();
}

void Button_TemporaryBoost::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    TempBoostsManager::onTempBoostEnabled.RemoveAll(this);
    TempBoostsManager::onTempBoostTimerRefreshed.RemoveAll(this);
    TempBoostsManager::onTempBoostDisabled.RemoveAll(this);
    PlayerData::OnUpdateFTUEState.RemoveAll(this);
    FTUE::onTempBoostUnlock.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
    WorldManager::onWorldCreated.RemoveAll(this);
}

void Button_TemporaryBoost::Refresh() {
    RefreshLook();
    const FTUEState state = TutorialState();
    SetVisible(state > FTUEState::ReachTier6);
    // The mark depends on the tutorial state and not on a click: it shows strictly between
    // ReachTier6 and ReachTier8, so at either of the two it is off.
    arrowFrameNew->SetActive(state > FTUEState::ReachTier6 && state < FTUEState::ReachTier8);
    RefreshFocusArrow();
}

void Button_TemporaryBoost::RefreshFocusArrow() {
    if (!focusArrow)
        return;
    focusArrow->EnableForcedVisibility(PointedAtByTutorial());
}

void Button_TemporaryBoost::RefreshLook() {
    const TempBoostsManager& boosts = *TempBoostsManager::Instance();
    for (const auto& image : goldImages)
        image->SetColor(boosts.GoldBoostEnabled() ? enabledColor : disabledColor);
    for (const auto& image : damagesImages)
        image->SetColor(boosts.DamageBoostEnabled() ? enabledColor : disabledColor);
    // The test for all boosts has to come before the broader one for any, which would otherwise
    // take its case and leave the combined colour unused.
    buttonImage->SetColor(boosts.AllBoostEnabled()   ? backgroundAllEnabledColor
                          : boosts.AnyBoostEnabled() ? backgroundEnabledColor
                                                     : backgroundDisabledColor);
    // The shard group and the inner group stand in for each other, so exactly one of them is
    // switched on.
    shardGroup->SetActive(boosts.AllBoostEnabled());
    innerGroup->SetActive(!boosts.AllBoostEnabled());
    if (squaresVFX)
        squaresVFX->Show(boosts.AnyBoostEnabled());
    const bool timerShown = TutorialState() >= FTUEState::ActivateTempBoost && boosts.AnyBoostEnabled();
    // The text is renewed before the timer is shown, so it does not appear with an old time while
    // waiting for the next tick.
    if (timerShown)
        RefreshTimer();
    timerCanvasGroup->SetAlpha(timerShown ? 1 : 0);
}

void Button_TemporaryBoost::RefreshTimer() {
    const TempBoostsManager& boosts = *TempBoostsManager::Instance();
    // The combined boost's time comes first, then gold's, and damage is the fallback. With only
    // the damage boost running, the first two tests fail and its seconds are shown.
    const int seconds = boosts.AllBoostEnabled()    ? boosts.AllBoostSeconds()
                        : boosts.GoldBoostEnabled() ? boosts.GoldBoostSeconds()
                                                    : boosts.DamageBoostSeconds();
    timer->SetText(Hollowpine::EnhancedUI::SecondsToColonTimer(seconds));
}

void Button_TemporaryBoost::Update() {
    // The multiplier floats while a boost runs.
    if (TempBoostsManager::Instance()->AnyBoostEnabled()) {
        // A smooth rise from 0 to 1 and back in 2 seconds. With the default amplitude of 8, the
        // nudge is 0 at time 0, 4 at 0.5 and 8 at 1.
        const auto rise = static_cast<float>(0.5 - 0.5 * std::cos(Engine::Time::Elapsed() * 3.14159));
        effectMultiplicator->SetNudge({0, effectMultiplicatorMovementAmplitude * rise});
    }
}

void Button_TemporaryBoost::ButtonClicked() {
    // A gift box being opened has the screen to itself.
    if (GiftBox::CurrentStatus() == GiftBox::Status::Popup)
        return;
    PopupManager::Instance()->OpenPopup<Popup_TemporaryAllBoost>().Init();
}

void Button_TemporaryBoost::Unlock() {
    // The flag is set and tested in one step, so a second unlock changes nothing until Reset.
    if (std::exchange(unlocked, true))
        return;
    SetVisible(true);
    arrowFrameNew->SetActive(true);
    RefreshFocusArrow();
    // The timer starts hidden, and the next Refresh shows it if a boost is running and the
    // tutorial has come far enough.
    timerCanvasGroup->SetAlpha(0);
}

}  // namespace Game
