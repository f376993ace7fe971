/*
 * Shows or hides a popup's cross through its canvas group, at once or by a coroutine that waits
 * and then fades it in.
 */
#include "Game/Popups/UIPopupCrossButton.h"

#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(UIPopupCrossButton)

void UIPopupCrossButton::SetVisible(bool visible) {
    Hollowpine::DestroyCoroutine(this, reveal);
    m_CanvasGroup->blocksRaycasts = visible;
    m_CanvasGroup->alpha = visible ? 1 : 0;
}

// Does not hide the cross first: it keeps its present look through the delay.
void UIPopupCrossButton::SetVisibleWithDelay(bool /*visible*/, float delay) {
    Hollowpine::StopAndStartCoroutine(this, reveal, CoReveal(delay));
}

Engine::Routine UIPopupCrossButton::CoReveal(float delay) {
    co_await Seconds(delay);
    // Clicks count from the start of the fade.
    m_CanvasGroup->blocksRaycasts = true;
    for (float t = 0; t < m_RevealDuration; t += Engine::Time::Delta()) {
        m_CanvasGroup->alpha = t / m_RevealDuration;
        co_await NextFrame();
    }
    // The loop stops short of full alpha; this sets exactly 1, also when the duration is 0.
    SetVisible(true);
}

}  // namespace Game
