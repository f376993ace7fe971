/*
 * Tracks the pointer that presses a control and shows the outcome as a nudge, tints and switched
 * objects. Handlers change the state first and then call RefreshLook, which derived controls
 * extend. The press and the pointer being inside are kept apart, and the control looks sunk only
 * while both hold.
 */
#include "Engine/UI/Controls/Control.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value)
        OnFieldsChanged();
}

bool Control::AcceptsInput() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(Owner());
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    pressingPointer = event.pointerId;
    OnPointerEnter(event);
}

void Control::OnPointerUp(const PointerEvent& event) {
    // Another pointer's release does not end this press.
    if (pressingPointer != event.pointerId)
        return;
    pressingPointer.reset();
    RefreshLook();
}

void Control::OnPointerExit(const PointerEvent&) {
    // The press itself is kept, so sliding back in sinks the control again.
    isPointerInside = false;
    RefreshLook();
}

void Control::OnPointerEnter(const PointerEvent&) {
    isPointerInside = true;
    RefreshLook();
}

void Control::OnFieldsChanged() {
    // An inactive control is left as it is; OnEnable refreshes it later.
    if (IsActiveAndEnabled())
        RefreshLook();
}

void Control::OnAttached() {
    RectOf(*this);
}

void Control::OnCreate() {
    Pointer::EnsureTouchable(Owner());
}

void Control::OnDisable() {
    if (std::exchange(pressingPointer, std::nullopt))
        Control::RefreshLook();
}

void Control::RefreshLook() {
    const bool isSunk = interactable && IsPressed();
    if (pressTarget)
        pressTarget->SetNudge(isSunk ? pressOffset : Vec2(0));
    ShowIf(whenEnabled, interactable);
    ShowIf(whenDisabled, !interactable);
    if (interactable)
        Tint(isSunk ? pressedTint : Base::kWhite);
    else
        Tint(disabledTint);
}

void Control::ShowIf(const Ref<SceneObject>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

void Control::Tint(Color tint) {
    if (targetGraphic) {
        targetGraphic->stateTint = tint;
        return;
    }
    for (const Ref<Graphic>& graphic : Owner().GetAllInChildren<Graphic>(true)) {
        const Ref<Control> nearest = graphic->Owner().GetInParents<Control>();
        // A graphic belongs to the nearest control above it, so a button nested in this control
        // keeps its own tint.
        if (nearest && &nearest->Owner() == &Owner())
            graphic->stateTint = tint;
    }
}

}  // namespace Engine
