#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Pointer.h"

namespace Game {

// Repeats while it is held, ever faster. The release is one more click, so `delayBeforeHoldStarts` has to be longer
// than a tap, or a tap counts twice.
class HoldableButton : public Engine::Behaviour, public Engine::PressHandler {
public:
    Base::Event<> OnButtonPressed;
    Base::Event<> OnButtonReleased;
    Base::Event<> OnButtonHoldClick;
    Base::Event<float> OnValueUpdate;

    bool IsPressed() const { return isPressed; }
    // False ends the press without a click.
    void SetIsPressed(bool value);
    bool Interactable() const { return _interactable; }
    // A press under way goes on.
    void SetInteractable(bool value) { _interactable = value; }

    float CurrentHoldTime() const { return currentHoldTime; }
    // Grows from `minValue` to `maxValue` with the hold.
    float GetCurrentValue() const;

private:
    void OnCreate() override { Engine::Pointer::EnsureTouchable(Owner()); }
    void Start() override { timer = startIntervalTime; }
    void OnDisable() override { Reset(); }
    void Update() override;

    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent&) override { Release(); }

    void Release();
    void Reset();

    float delayBeforeHoldStarts = 0;
    Base::Curve valueEvolutionCurve = Base::Curve::Parse("0:0:0 1:1:2");
    float timeToReachMaxValue = 4;
    float minValue = 1;
    float maxValue = 50;
    Base::Curve intervalInterpolationCurve = valueEvolutionCurve;
    float timeToReachMaxInterval = 4;
    float startIntervalTime = 1;
    float endIntervalTime = 0.05f;
    bool _interactable = true;

    bool isPressed = false;
    float currentPreHoldTime = 0;
    float currentHoldTime = 0;
    float timer = 0;
    float currentInterval = 0;
    float currentValue = 0;

    DESCRIBE(HoldableButton, Engine::Behaviour, OnButtonPressed, OnButtonReleased, OnButtonHoldClick, OnValueUpdate,
             delayBeforeHoldStarts, valueEvolutionCurve, timeToReachMaxValue, minValue, maxValue,
             intervalInterpolationCurve, timeToReachMaxInterval, startIntervalTime, endIntervalTime, _interactable)
};

}  // namespace Game
