/*
 * Slides a tutorial panel into view, opens the time skip popup in its free mode when the button is
 * tapped, and slides the panel away once the skip's summary reports that it has closed. The static
 * isVisible flag goes up in Play and down in Hide, before the closing wait. CloseAfterHide then
 * ends the tutorial in TimeSkipManager, raises the hide event and closes the popup.
 */
#include "Game/Popups/TimeSkip/Popup_FTUETimeSkip.h"

#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkip.h"

namespace Game {

REGISTER(Popup_FTUETimeSkip)

namespace {

constexpr float kSlideSeconds = 0.35f;

}  // namespace

void Popup_FTUETimeSkip::Initialize() {
    // Removing first keeps a repeated Initialize from subscribing this panel twice.
    TimeSkipManager::onTimeSkipSummaryClosed.RemoveAll(this);
    TimeSkipManager::onTimeSkipSummaryClosed.Add(this, &Popup_FTUETimeSkip::OnTimeSkipSummaryClosed);
    Reset();
    Play();
}

void Popup_FTUETimeSkip::Reset() {
    button->SetInteractable(true);
    panelGroup->alpha = 1;
    panel->SetAnchoredPosition({0, -panelTravel});
    isVisible = false;
}

void Popup_FTUETimeSkip::Play() {
    isVisible = true;
    onShowTimeSkipInfo.Raise();
    RestartRoutine(animation, Animate(true));
}

void Popup_FTUETimeSkip::OnButtonClicked() {
    // The panel stays open, unseen, while the free skip plays.
    panelGroup->alpha = 0;
    button->SetInteractable(false);
    PopupManager::Instance()->OpenPopup<Popup_TimeSkip>().Init(true);
}

void Popup_FTUETimeSkip::OnTimeSkipSummaryClosed() {
    // Hide drops the flag, so another summary closing during the closing wait cannot restart that
    // wait.
    if (!isVisible)
        return;
    panelGroup->alpha = 1;
    Hide();
}

void Popup_FTUETimeSkip::Hide() {
    RestartRoutine(animation, Animate(false));
    isVisible = false;
    RestartRoutine(closing, CloseAfterHide(closeDelay));
}

Engine::Routine Popup_FTUETimeSkip::Animate(bool show) {
    const float from = show ? -panelTravel : 0;
    const float to = show ? 0 : -panelTravel;
    for (float time = 0; time < kSlideSeconds; time += Engine::Time::Delta()) {
        const float along = time / kSlideSeconds;
        // Quadratic ease-out: halfway through, along is 0.5 and eased 0.75, so with a travel of
        // 900 a rising panel is already at -225.
        const float eased = 1 - (1 - along) * (1 - along);
        panel->SetAnchoredPosition({0, from + (to - from) * eased});
        co_await NextFrame{};
    }
    // The loop stops short of the end value, so the resting place is set exactly here.
    panel->SetAnchoredPosition({0, to});
}

Engine::Routine Popup_FTUETimeSkip::CloseAfterHide(float seconds) {
    co_await Seconds(seconds);
    TimeSkipManager::Instance()->EndFTUE();
    onHideTimeSkipInfo.Raise();
    HidePopup();
}

void Popup_FTUETimeSkip::OnDisable() {
    Popup::OnDisable();
    TimeSkipManager::onTimeSkipSummaryClosed.RemoveAll(this);
    // A panel taken away by other means (a wipe of the data) must not leave the world deaf to fingers.
    if (isVisible) {
        isVisible = false;
        onHideTimeSkipInfo.Raise();
    }
}

}  // namespace Game
