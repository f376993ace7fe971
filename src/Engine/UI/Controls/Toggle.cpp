/*
 * A click flips the state through SetIsOn, which raises the event only on a change. RefreshLook
 * then gives the two optional objects opposite conditions, so they follow the flag.
 */
#include "Engine/UI/Controls/Toggle.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

REGISTER(Toggle)

void Toggle::SetIsOn(bool value) {
    if (value == isOn)
        return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    RefreshLook();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event))
        SetIsOn(!isOn);
}

void Toggle::RefreshLook() {
    Control::RefreshLook();
    ShowIf(whenOn, isOn);
    ShowIf(whenOff, !isOn);
}

}  // namespace Engine
