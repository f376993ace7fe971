#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// An on/off switch whose knob slides over. It is worked by the button on its object.
class EnhancedToggle : public Engine::Behaviour {
public:
    // On every SetToggle, also one that changes nothing.
    static inline Base::Event<EnhancedToggle&> onToggleChanged;

    bool IsOn() const { return _isOn; }
    // Only stores the state: it shows when the switch is next enabled or set.
    void SetIsOn(bool value) { _isOn = value; }

    void SetToggle(bool isOn, bool transition);
    void SwapToggle(bool transition) { SetToggle(!_isOn, transition); }

    // The image that shows the state, and the picture that it shows in either, for rendering them ahead.
    const Base::OptionalRef<Engine::Image>& StateImage() const { return toggleImage; }
    const Base::OptionalRef<Engine::Sprite>& StateIcon(bool isOn) const { return isOn ? onIcon : offIcon; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Button& Button();
    void OnClick() { SwapToggle(true); }
    void ShowIcon();
    Engine::Routine PlayAnim();
    void EndAnim();

    Base::Ref<Engine::Button> _button;
    Base::OptionalRef<Engine::RectTransform> toggleRectTransform;  // the knob: anchored at (0, 0) off and (1, 1) on
    Base::OptionalRef<Engine::Image> toggleImage;
    Base::OptionalRef<Engine::Sprite> offIcon;
    Base::OptionalRef<Engine::Sprite> onIcon;
    bool _isOn = false;
    Base::Curve animCurve{{{0, 0, 15, 15}, {0.2f, 1, 0, 0}}};
    Engine::RoutineHandle animCoroutine;

    DESCRIBE(EnhancedToggle, Engine::Behaviour, toggleRectTransform, toggleImage, offIcon, onIcon, _isOn, animCurve)
};

}  // namespace Hollowpine
