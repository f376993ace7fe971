/*
 * Turns one press into a run of OnButtonHoldClick events: the pointer callbacks start and end it,
 * and Update spaces the repeats by the time held. Each way a press ends goes through Reset, which
 * clears the timers for the next.
 */
#include "Game/UI/Widgets/HoldableButton.h"

#include "Base/Maths.h"
#include "Engine/Time.h"

namespace Game {

REGISTER(HoldableButton)

void HoldableButton::SetIsPressed(bool value) {
    if (value)
        isPressed = true;
    else
        Reset();
}

float HoldableButton::GetCurrentValue() const {
    return Base::Lerp(minValue, maxValue, valueEvolutionCurve.Evaluate(currentHoldTime / timeToReachMaxValue));
}

void HoldableButton::Update() {
    if (!isPressed)
        return;
    const float seconds = Engine::Time::Delta();
    currentPreHoldTime += seconds;
    if (currentPreHoldTime <= delayBeforeHoldStarts)
        return;
    currentHoldTime += seconds;
    timer += seconds;
    // The interval is 0 after Reset, so the first repeat comes in the first frame past the delay.
    if (timer < currentInterval)
        return;

    currentValue = GetCurrentValue();
    OnValueUpdate.Raise(currentValue);
    OnButtonHoldClick.Raise();
    // A listener may have ended the press, and the next one must not inherit an interval.
    if (!isPressed)
        return;
    // Time beyond the interval is dropped, so a slow frame gives one click and not several.
    timer = 0;
    currentInterval = Base::Lerp(startIntervalTime, endIntervalTime,
                                 intervalInterpolationCurve.Evaluate(currentHoldTime / timeToReachMaxInterval));
}

void HoldableButton::OnPointerDown(const Engine::PointerEvent&) {
    if (!_interactable)
        return;
    OnButtonPressed.Raise();
    isPressed = true;
}

void HoldableButton::OnPointerUp(const Engine::PointerEvent& event) {
    // Scrolling a list by one of its buttons is no click.
    if (event.isDragging)
        Reset();
    else
        Release();
}

void HoldableButton::Release() {
    // After the pointer has left the button, lifting it finds the press already over and raises
    // nothing more.
    if (isPressed) {
        OnButtonReleased.Raise();
        OnButtonHoldClick.Raise();
    }
    Reset();
}

void HoldableButton::Reset() {
    isPressed = false;
    currentPreHoldTime = 0;
    currentHoldTime = 0;
    timer = 0;
    currentInterval = 0;
    currentValue = minValue;
}

}  // namespace Game
