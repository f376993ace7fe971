#pragma once

#include "Engine/Scene/Behaviour.h"

namespace QZR {

// Scales its rectangle to the size of another.
class RectTransformScaler : public Engine::Behaviour {
public:
    // With a uniform scale: whether it stays inside the other, or covers it.
    enum class Fit { In, Out };

    Base::OptionalRef<Engine::RectTransform> sourceRectTransform;
    Base::Vec2 scaleFactor{1};
    bool uniformScale = false;
    Fit fit = Fit::In;
    bool executeInUpdate = true;

    Engine::RectTransform& RectTransform() const;

    void CalculateScale();
    void CalculateScaleNextFrame();
    void CompareScale(float& a, float b) const;

private:
    void OnAttached() override { RectTransform(); }
    void LateUpdate() override;

    Engine::Routine CalculateAtEndOfFrame();

    DESCRIBE(RectTransformScaler, Engine::Behaviour, sourceRectTransform, scaleFactor, uniformScale, fit,
             executeInUpdate)
};

}  // namespace QZR
