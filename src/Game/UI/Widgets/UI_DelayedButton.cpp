/*
 * Locks a button, counts down by frame time and unlocks it when the time is used up. The
 * countingDown flag gates Update, so clearing it freezes the label and the lock as they are until
 * the next StartCountdown.
 */
#include "Game/UI/Widgets/UI_DelayedButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

REGISTER(UI_DelayedButton)

void UI_DelayedButton::StartCountdown(float seconds) {
    // A start during a countdown replaces it with the full new time.
    countdown = seconds;
    countdownDuration = seconds;
    countingDown = true;
    SetInCountdown();
}

bool UI_DelayedButton::Available() const {
    return button->IsInteractable();
}

void UI_DelayedButton::SetInCountdown() {
    button->SetInteractable(false);
    buttonImage->color = lockedButtonColor;
    countdownText->SetText(fmt::format("({})", static_cast<int>(countdownDuration)));
    countdownText->Owner().SetActive(true);
}

void UI_DelayedButton::Update() {
    if (!countingDown)
        return;
    countdown -= Engine::Time::Delta();
    RefreshTimer();
    if (countdown <= 0) {
        countingDown = false;
        SetAvailable();
    }
}

// With 5 s the label reads (5) through the first second, then (4), (3), (2) and (1).
void UI_DelayedButton::RefreshTimer() {
    // The upper bound matters for fractions: with 2.5 s, 2.4 left gives 3, is cut to 2.5 and reads
    // (2), as the first text did.
    const float shown = std::clamp(static_cast<float>(static_cast<int>(countdown) + 1), 0.0f, countdownDuration);
    countdownText->SetText(fmt::format("({})", static_cast<int>(shown)));
}

// Runs after RefreshTimer in the last frame, so the figure just written is cleared again.
void UI_DelayedButton::SetAvailable() {
    button->SetInteractable(true);
    buttonImage->color = availableButtonColor;
    countdownText->SetText("");
    countdownText->Owner().SetActive(false);
}

}  // namespace Game
