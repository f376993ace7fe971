/*
 * Drives the button of one boost from the game's static events. Refresh paints the whole button:
 * ShowLook takes care of what depends on the boost running, and ApplyRules then decides from the
 * tutorial state what may be seen. The boost events name a type, and their handlers ignore the
 * type that is not this button's. A click records that the boost has been looked at and opens its
 * popup.
 */
#include "Game/UI/PowerUps/Button_TempBoost.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PowerUps/Popup_TemporaryBoost.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

REGISTER(Button_TempBoost)

void Button_TempBoost::OnEnable() {
    // The events are static and hold this object as a listener, so whatever is added here needs
    // its RemoveAll in OnDisable.
    GameManager::onGameLoaded.Add(this, &Button_TempBoost::Refresh);
    PlayerData::onPlayerDataDeleted.Add(this, &Button_TempBoost::Reset);
    PlayerData::onFTUETempBoostCheck.Add(this, &Button_TempBoost::OnChecked);
    PlayerData::OnUpdateFTUEState.Add(this, &Button_TempBoost::Refresh);
    WorldManager::onWorldCreated.Add(this, &Button_TempBoost::OnWorldCreated);
    GameManager::onSecondsBeforeNextDayRefreshed.Add(this, &Button_TempBoost::OnSecondsBeforeNextDay);
    TempBoostsManager::onTempBoostEnabled.Add(this, &Button_TempBoost::OnEnabled);
    TempBoostsManager::onTempBoostTimerRefreshed.Add(this, &Button_TempBoost::OnTimerRefreshed);
    TempBoostsManager::onTempBoostDisabled.Add(this, &Button_TempBoost::OnDisabled);
    FTUE::onTempBoostUnlock.Add(this, &Button_TempBoost::Unlock);
    FTUE::onFTUEStateChanged.Add(this, &Button_TempBoost::OnFTUEStateChanged);
    // A button enabled after loading may have missed onGameLoaded, so it refreshes at once. Before
    // that it waits for the event.
    if (GameManager::Instance()->GameInitialized())
        Refresh();
}

void Button_TempBoost::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    PlayerData::onFTUETempBoostCheck.RemoveAll(this);
    PlayerData::OnUpdateFTUEState.RemoveAll(this);
    WorldManager::onWorldCreated.RemoveAll(this);
    GameManager::onSecondsBeforeNextDayRefreshed.RemoveAll(this);
    TempBoostsManager::onTempBoostEnabled.RemoveAll(this);
    TempBoostsManager::onTempBoostTimerRefreshed.RemoveAll(this);
    TempBoostsManager::onTempBoostDisabled.RemoveAll(this);
    FTUE::onTempBoostUnlock.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
}

bool Button_TempBoost::Checked() const {
    const PlayerData& player = *PlayerData::Instance();
    // Any type other than Gold reads the damage flag, so a third boost type would need a case of
    // its own.
    return boostType == BoostType::Gold ? player.TempBoostGoldCheck() : player.TempBoostDamageCheck();
}

void Button_TempBoost::Refresh() {
    goldGroup->SetActive(boostType == BoostType::Gold);
    damageGroup->SetActive(boostType == BoostType::Damage);
    // ShowLook must come first. It sets the timer's alpha from the running boost alone, and
    // ApplyRules then overwrites it with the stricter tutorial condition.
    ShowLook(TempBoostsManager::Instance()->Enabled(boostType));
    ApplyRules();
}

void Button_TempBoost::ApplyRules() {
    const FTUEState state = TutorialState();
    // The comparison relies on the order of the FTUEState values. ReachTier6 itself still hides
    // the button, and the first state after it shows it.
    const bool visible = state > FTUEState::ReachTier6;
    SetVisible(visible);
    const bool running = TempBoostsManager::Instance()->Enabled(boostType);
    // The timer needs three things at once: a visible button, a tutorial that has come to
    // ActivateTempBoost, and a running boost.
    timerCanvasGroup->SetAlpha(visible && state >= FTUEState::ActivateTempBoost && running ? 1 : 0);
    arrowFrameNew->SetActive(visible && !Checked());
    if (focusArrow)
        focusArrow->EnableForcedVisibility(visible && PointedAtByTutorial());
}

// The gold button looks at its visibility again every second, so it is there as soon as the tutorial lets it be,
// whatever changed the tutorial's state.
void Button_TempBoost::OnSecondsBeforeNextDay(int) {
    if (boostType == BoostType::Gold)
        SetVisible(TutorialState() > FTUEState::ReachTier6);
}

void Button_TempBoost::ShowLook(bool enabled) {
    buttonImage->SetColor(enabled ? enabledColor : disabledColor);
    if (squaresVFX)
        squaresVFX->Show(enabled);
    timerCanvasGroup->SetAlpha(enabled ? 1 : 0);
}

void Button_TempBoost::OnEnabled(BoostType type) {
    if (type == boostType)
        ShowLook(true);
}

void Button_TempBoost::OnDisabled(BoostType type) {
    if (type == boostType)
        ShowLook(false);
}

void Button_TempBoost::OnTimerRefreshed(BoostType type, int seconds) {
    if (type == boostType)
        timer->SetText(Hollowpine::EnhancedUI::SecondsToColonTimer(seconds));
}

void Button_TempBoost::OnChecked(BoostType type) {
    if (type == boostType)
        arrowFrameNew->SetActive(false);
}

void Button_TempBoost::ButtonClicked() {
    // A gift box being opened has the screen to itself.
    if (GiftBox::CurrentStatus() == GiftBox::Status::Popup)
        return;
    // The flag for this boost is written on the first click only. Checked reads it back, so later
    // calls of ApplyRules keep the "new" mark off.
    if (!Checked()) {
        PlayerData& player = *PlayerData::Instance();
        if (boostType == BoostType::Damage)
            player.SetFTUETempBoostDamageCheck(true);
        else
            player.SetFTUETempBoostGoldCheck(true);
    }
    PopupManager::Instance()->OpenPopup<Popup_TemporaryBoost>().Init(boostType);
}

void Button_TempBoost::Unlock() {
    // std::exchange returns the old value, so a repeated unlock ends here until Reset clears the
    // flag.
    if (std::exchange(unlocked, true))
        return;
    SetVisible(true);
    arrowFrameNew->SetActive(true);
    timerCanvasGroup->SetAlpha(0);
    // ApplyRules sets the visibility, the mark and the timer once more from the current state, so
    // its results are the ones that stay.
    ApplyRules();
}

}  // namespace Game
