/*
 * Shows or hides the swiping hand. ftueVisible remembers whether the step wants it, while the
 * image's enabled state tells whether it is on screen now; a swipe changes only the latter, so
 * releasing the touch can bring the hand back.
 */
#include "Game/UI/Tutorial/UI_FTUEHand.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/UI/Image.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/Touch/TouchManager_Orbix.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/UI/Tutorial/FTUE.h"

namespace Game {

REGISTER(UI_FTUEHand)

void UI_FTUEHand::OnEnable() {
    GameManager::onGameLoaded.Add(this, &UI_FTUEHand::OnGameLoaded);
    FTUE::onFTUEStateChanged.Add(this, &UI_FTUEHand::OnFTUEStateChanged);
    PlayerData::onPlayerDataDeleted.Add(this, &UI_FTUEHand::OnPlayerDataDeleted);
    Hollowpine::TouchManager::onTouchRelease.Add(this, &UI_FTUEHand::OnTouchRelease);
    SetVisibility(ftueVisible);
}

void UI_FTUEHand::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    Hollowpine::TouchManager::onTouchRelease.RemoveAll(this);
}

void UI_FTUEHand::OnGameLoaded() {
    const FTUEState state = PlayerData::Instance()->CurrentFTUEState();
    // With the dialog box turned off there is no greeting to show, so the hand already appears in
    // the Welcome step.
    const bool replacesWelcome = state == FTUEState::Welcome && !GameManager::Instance()->dialogBoxEnabled;
    SetFTUEVisible(state == FTUEState::DestroyBlocks || replacesWelcome);
}

void UI_FTUEHand::Update() {
    if (ftueVisible && TouchManager_Orbix::Instance()->AnySwipe())
        SetVisibility(false);
}

void UI_FTUEHand::SetFTUEVisible(bool visible) {
    ftueVisible = visible;
    SetVisibility(visible);
}

void UI_FTUEHand::SetVisibility(bool visibility) {
    // Without this, each touch release would restart the animation and wipe the trail of a hand
    // that is already showing.
    if (visibility == handImage->IsEnabled())
        return;
    animator->SetEnabled(visibility);
    trail->SetEnabled(visibility);
    handImage->SetEnabled(visibility);
    if (visibility) {
        animator->Play("Idle");
        // Drops points left from before the hand was hidden, which would otherwise be drawn as
        // part of the new trail.
        trail->Clear();
    }
}

}  // namespace Game
