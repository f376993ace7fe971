#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Confines the drawing and the touches of the objects below it to its upright rectangle.
class Mask : public Component {
public:
    // Of the corners. Where rounded masks nest, only the innermost is round.
    float maskRadius = 0;

private:
    void OnAttached() override;

    DESCRIBE(Mask, Component, maskRadius)
};

}  // namespace Engine
