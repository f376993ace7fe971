#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Layout/Edges.h"
#include "Engine/UI/Pointer.h"

namespace Game {

// Lets the scroll view on its object drift by itself, and takes it back to the start a moment after it has reached
// the end. The player's drag goes first.
class UIAutoScrollRect : public Engine::Behaviour, public Engine::DragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    Base::Event<> OnResetBegin;

    void CancelReset();
    // Puts the view at the start it drifts from, and holds it there a moment, as at the end, so that it opens on its
    // first row whole.
    void RestAtStart();
    // The drift picks up from the view's own speed.
    void EndDrag();

    void OnInitializePotentialDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& /*event*/) override { pointerDown = false; }

private:
    void Update() override;
    bool CanDrift() const;
    Engine::Axis Along() const { return axis == Axis::Horizontal ? Engine::kHorizontal : Engine::kVertical; }
    float Position() const;
    void SetPosition(float position);
    Engine::Routine ResetTo(float target);
    Engine::Routine HoldAtStart();
    float StartPosition() const { return velocity > 0 ? 1.0f : 0.0f; }

    Engine::Ref<Engine::ScrollView> scrollRect;
    Axis axis = Axis::Horizontal;
    int velocity = 0;  // units a second; above 0 it drifts toward position 0, and at 0 it is off

    bool drag = false;
    bool pointerDown = false;
    float dragReleaseTime = 0;
    Engine::RoutineHandle reset;

    DESCRIBE(UIAutoScrollRect, Engine::Behaviour, scrollRect, axis, velocity, OnResetBegin)
};

}  // namespace Game
