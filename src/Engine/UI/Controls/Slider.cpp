/*
 * Keeps the number as the one source for the look: a press or drag is turned into a value from its
 * place along the track, SetValue clamps and stores it, and RefreshLook moves the anchors of the
 * fill and the handle to match.
 */
#include "Engine/UI/Controls/Slider.h"

#include "Base/Maths.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

REGISTER(Slider)

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounded before the clamp: with whole numbers in 0 to 10, 10.7 becomes 11 and then 10.
    value = Base::Clamp(wholeNumbers ? Base::Round(newValue) : newValue, minValue, maxValue);
    RefreshLook();
}

float Slider::NormalizedValue() const {
    return Base::InverseLerp(minValue, maxValue, value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    if (Accepts(event))
        onRelease.Raise();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    const Ref<RectTransform> marker = handleRect ? handleRect : fillRect;
    // Anchors are fractions of the parent, so the pointer is measured there too: 50 units along a
    // track of 200 is 0.25.
    const RectTransform& track = marker ? *marker->ParentRect() : RectOf(*this);
    const Rect area = track.GetRect();
    SetValue(
        Base::Lerp(minValue, maxValue, Base::InverseLerp(area.min.x, area.Max().x, track.ToLocal(event.position).x)));
}

void Slider::RefreshLook() {
    Control::RefreshLook();
    const float x = NormalizedValue();
    if (fillRect)
        fillRect->SetAnchorMax({x, fillRect->AnchorMax().y});
    if (handleRect)
        handleRect->SetAnchors({x, handleRect->AnchorMin().y}, {x, handleRect->AnchorMax().y});
}

}  // namespace Engine
