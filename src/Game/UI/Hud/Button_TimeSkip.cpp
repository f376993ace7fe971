/*
 * Shows the time skip button according to the unlock held by TimeSkipManager. The subscriptions
 * run from creation to destruction rather than from enable to disable, because the button switches
 * its own object off and must still hear the event that brings it back. The tutorial's start and
 * the unlock are each heard once, then armed again when the player data is deleted.
 */
#include "Game/UI/Hud/Button_TimeSkip.h"

#include "Engine/UI/CanvasGroup.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkip.h"

namespace Game {

REGISTER(Button_TimeSkip)

void Button_TimeSkip::OnButtonClicked() {
    PopupManager::Instance()->OpenPopup<Popup_TimeSkip>().Init(false);
}

void Button_TimeSkip::OnFTUEButtonClicked() {
    PopupManager::Instance()->OpenPopup<Popup_TimeSkip>().Init(true);
}

bool Button_TimeSkip::ShouldDisplayButton() {
    return TimeSkipManager::IsUnlocked();
}

void Button_TimeSkip::RefreshDisplayButton() {
    const bool shown = ShouldDisplayButton();
    // Both are needed: the tutorial leaves the object active but transparent, so activating it
    // alone would not make it visible.
    Owner().SetActive(shown);
    SetVisible(shown);
}

void Button_TimeSkip::SetVisible(bool visible) {
    canvasGroup->alpha = visible ? 1 : 0;
    // An unseen button must not catch presses meant for what lies beneath it.
    canvasGroup->blocksRaycasts = visible;
}

void Button_TimeSkip::OnCreate() {
    Listen();
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.Add(this, &Button_TimeSkip::OnPlayerDataDeleted);
    // Once the game is initialized the state can be read straight away; before that, the object
    // stays off until loading ends.
    if (GameManager::Instance()->GameInitialized()) {
        RefreshDisplayButton();
        return;
    }
    GameManager::onGameLoaded.Add(this, &Button_TimeSkip::RefreshDisplayButton);
    Owner().SetActive(false);
}

void Button_TimeSkip::Listen() {
    // Either handler may still be waiting when the data is deleted, so both are cleared before
    // being added, or they would run twice.
    TimeSkipManager::onTimeSkipFTUEStarted.RemoveAll(this);
    TimeSkipManager::onTimeSkipUnlocked.RemoveAll(this);
    TimeSkipManager::onTimeSkipFTUEStarted.Add(this, &Button_TimeSkip::OnTimeSkipFTUEStarted);
    TimeSkipManager::onTimeSkipUnlocked.Add(this, &Button_TimeSkip::OnTimeSkipUnlocked);
}

void Button_TimeSkip::OnDestroy() {
    TimeSkipManager::onTimeSkipFTUEStarted.RemoveAll(this);
    TimeSkipManager::onTimeSkipUnlocked.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
}

void Button_TimeSkip::OnTimeSkipFTUEStarted() {
    TimeSkipManager::onTimeSkipFTUEStarted.RemoveAll(this);
    // The object becomes active but stays transparent, which lets it hold its place until the
    // unlock.
    Owner().SetActive(true);
    SetVisible(false);
}

void Button_TimeSkip::OnTimeSkipUnlocked() {
    TimeSkipManager::onTimeSkipUnlocked.RemoveAll(this);
    RefreshDisplayButton();
}

void Button_TimeSkip::OnPlayerDataDeleted() {
    // The unlock is gone with the data: the button goes, and waits for the tutorial again.
    RefreshDisplayButton();
    Listen();
}

}  // namespace Game
