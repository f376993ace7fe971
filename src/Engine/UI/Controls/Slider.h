#pragma once

#include "Engine/UI/Controls/Control.h"

namespace Engine {

// A number picked along a horizontal track. The track is the parent of the handle, or else of the fill.
class Slider : public Control, public DragHandler {
public:
    Base::Event<float> onValueChanged;
    // The player has let go, after a drag or a tap.
    Base::Event<> onRelease;

    float Value() const { return value; }
    // Kept within the range.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void RefreshLook() override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    OptionalRef<RectTransform> fillRect;    // its right anchor follows the value
    OptionalRef<RectTransform> handleRect;  // both its anchors do

    DESCRIBE(Slider, Control, value, minValue, maxValue, wholeNumbers, fillRect, handleRect, onValueChanged, onRelease)
};

}  // namespace Engine
