/*
 * Keeps an on/off state and shows it by an icon and by the anchor of a knob, which either slides
 * along a curve or jumps. A click on the button reaches SetToggle, which stores the state before
 * anything is drawn, as the icon and the knob's target are read from it.
 */
#include "Hollowpine/UI/EnhancedToggle.h"

#include "Base/Maths.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Hollowpine {

REGISTER(EnhancedToggle)

void EnhancedToggle::SetToggle(bool isOn, bool transition) {
    _isOn = isOn;
    if (toggleImage)
        ShowIcon();
    if (transition)
        StopAndStartCoroutine(this, animCoroutine, PlayAnim());
    else
        EndAnim();
    onToggleChanged.Raise(*this);
}

void EnhancedToggle::OnEnable() {
    EndAnim();
    Button().onClick.Add(this, &EnhancedToggle::OnClick);
}

void EnhancedToggle::OnDisable() {
    // The field is read directly, so that disabling does not look the button up.
    if (_button)
        _button->onClick.Remove(this, &EnhancedToggle::OnClick);
}

Engine::Button& EnhancedToggle::Button() {
    if (!_button)
        _button = Owner().Get<Engine::Button>();
    return *_button;
}

void EnhancedToggle::ShowIcon() {
    toggleImage->SetSprite(_isOn ? onIcon : offIcon);
}

Engine::Routine EnhancedToggle::PlayAnim() {
    if (!toggleRectTransform)
        co_return;
    // The slide starts from where the knob is now, so a click in mid-slide turns it round without
    // a jump.
    const float start = toggleRectTransform->AnchorMin().x;
    const float target = _isOn ? 1 : 0;
    for (float time = 0; time < animCurve.Duration();) {
        time += Engine::Time::Delta();
        const Base::Vec2 anchor(Base::Lerp(start, target, animCurve.Evaluate(time)));
        toggleRectTransform->SetAnchors(anchor, anchor);
        co_await NextFrame();
    }
    // This puts the knob exactly on its end, whatever value the curve gave last.
    EndAnim();
}

void EnhancedToggle::EndAnim() {
    if (!toggleRectTransform)
        return;
    const Base::Vec2 anchor(_isOn ? 1 : 0);
    toggleRectTransform->SetAnchors(anchor, anchor);
    ShowIcon();
    DestroyCoroutine(this, animCoroutine);
}

}  // namespace Hollowpine
