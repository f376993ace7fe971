/*
 * Shows a message and can end by itself: a single timeout routine waits, runs the callback and
 * hides the popup.
 */
#include "Game/Popups/System/Popup_Waiting.h"

#include "Base/Log.h"
#include "Engine/UI/Label.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(Popup_Waiting)

void Popup_Waiting::SetText(std::string_view message) {
    titleText->SetText(message);
}

// Uses the delay from the layout, 30 seconds unless that sets another.
void Popup_Waiting::StartAutoTimeout(std::function<void()> timeoutCallback) {
    StartAutoTimeout(std::move(timeoutCallback), static_cast<float>(autoTimeoutAfterSeconds));
}

void Popup_Waiting::StartAutoTimeout(std::function<void()> timeoutCallback, float autoTimeoutDelay) {
    Hollowpine::StopAndStartCoroutine(this, timeout, CoAutoTimeout(std::move(timeoutCallback), autoTimeoutDelay));
}

Engine::Routine Popup_Waiting::CoAutoTimeout(std::function<void()> callback, float delay) {
    co_await Seconds(delay);
    // Comes before the hide because HidePopup destroys the timeout routine.
    if (callback)
        Base::Log::Guarded("The end of a wait", callback);
    HidePopup();
}

void Popup_Waiting::HidePopup() {
    Hollowpine::DestroyCoroutine(this, timeout);
    Popup::HidePopup();
}

}  // namespace Game
