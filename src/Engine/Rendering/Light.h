#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// The sun, which shines along its object's +z. Without one, the world is lit from above the camera's left shoulder.
class Light : public Component {
public:
    enum class Shadows { None, Soft };

    Color color;
    Shadows shadows = Shadows::Soft;
    float shadowRadius = 8;  // shadows fall within this distance of the object

    DESCRIBE(Light, Component, color, shadows, shadowRadius)
};

}  // namespace Engine
