/*
 * Presents the milestones' button and opens their popup from it. Closing that popup starts the
 * hide animation, and only after a wait does isVisible fall and the hide event go out.
 */
#include "Game/UI/Tutorial/UI_FTUEMetagoal.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Controls/Button.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"

namespace Game {

namespace {

// How long isVisible stays true after Hide starts. It has to be kept in step with the length of
// the "Hide" animation.
constexpr float kHideSeconds = 2.49f;

}  // namespace

REGISTER(UI_FTUEMetagoal)

void UI_FTUEMetagoal::OnEnable() {
    metagoalButton->onClick.Add(this, &UI_FTUEMetagoal::OpenMetagoalPopup);
    GameManager::onGameLoaded.Add(this, &UI_FTUEMetagoal::HideAtOnce);
    PlayerData::onPlayerDataDeleted.Add(this, &UI_FTUEMetagoal::HideAtOnce);
    Popup::onPopupClosed.Add(this, &UI_FTUEMetagoal::OnPopupClosed);
}

void UI_FTUEMetagoal::OnDisable() {
    // The button may already be gone when this is disabled, for example during teardown.
    if (metagoalButton)
        metagoalButton->onClick.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    Popup::onPopupClosed.RemoveAll(this);
}

void UI_FTUEMetagoal::Show() {
    isVisible = true;
    onShowMetagoalInfo.Raise();
    animator->Play("Show");
}

void UI_FTUEMetagoal::OpenMetagoalPopup() {
    PopupManager::Instance()->OpenPopup<Popup_Metagoal>().FTUEShow();
}

void UI_FTUEMetagoal::OnPopupClosed(Popup& popup) {
    // While hiding is under way, another close must not restart the wait.
    if (isVisible && !hiding.IsRunning() && popup.GetPopupTypeEnum() == PopupTypeEnum::Popup_Metagoal)
        Hide();
}

void UI_FTUEMetagoal::Hide() {
    animator->Play("Hide");
    RestartRoutine(hiding, EndOnceHidden());
}

Engine::Routine UI_FTUEMetagoal::EndOnceHidden() {
    co_await Seconds(kHideSeconds);
    isVisible = false;
    onHideMetagoalInfo.Raise();
}

void UI_FTUEMetagoal::HideAtOnce() {
    // Stopped first, or the pending wait would still raise onHideMetagoalInfo later.
    hiding.Stop();
    animator->Play("Hide", 1);
    isVisible = false;
}

}  // namespace Game
