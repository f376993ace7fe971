/*
 * Holds the tutorial test, the showing and hiding, and the reset that the boost buttons share.
 * SetVisible works through the canvas group, so a hidden button's object stays active and its
 * event handlers go on running.
 */
#include "Game/UI/PowerUps/BaseTempBoostButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

REGISTER(BaseTempBoostButton)

FTUEState BaseTempBoostButton::TutorialState() {
    return PlayerData::Instance()->CurrentFTUEState();
}

bool BaseTempBoostButton::PointedAtByTutorial() const {
    return TutorialState() == FTUEState::ActivateTempBoost && (isFTUEButton || !WorldData::Instance()->IsWorldBoss());
}

void BaseTempBoostButton::SetVisible(bool visible) {
    Hollowpine::SetInteractable(*canvasGroup, visible, 0);
}

void BaseTempBoostButton::Reset() {
    SetVisible(false);
    arrowFrameNew->SetActive(false);
    if (focusArrow)
        focusArrow->EnableForcedVisibility(false);
    // The derived buttons' Unlock does nothing while this flag is set, so clearing it lets the
    // tutorial unlock them again.
    unlocked = false;
}

}  // namespace Game
