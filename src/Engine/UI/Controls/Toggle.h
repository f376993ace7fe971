/*
 * Keeps a flag that clicks and code change through one setter, with a second setter that skips the
 * event. Either way the look is refreshed from the flag.
 */
#pragma once

#include "Engine/UI/Controls/Control.h"

namespace Engine {

// On or off; a click turns it over.
class Toggle : public Control {
public:
    Base::Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void RefreshLook() override;

    bool isOn = false;
    OptionalRef<SceneObject> whenOn;
    OptionalRef<SceneObject> whenOff;

    DESCRIBE(Toggle, Control, isOn, whenOn, whenOff, onValueChanged)
};

}  // namespace Engine
