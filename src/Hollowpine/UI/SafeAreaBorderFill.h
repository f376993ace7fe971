#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// Stretches a background that lies inside the safe area back out over the notches.
class SafeAreaBorderFill : public Engine::Behaviour {
public:
    void FillBorder();

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

    Base::OptionalRef<Engine::RectTransform> rectTransform;  // its own, unless another is named

    DESCRIBE(SafeAreaBorderFill, Engine::Behaviour, rectTransform)
};

}  // namespace Hollowpine
