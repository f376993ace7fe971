#pragma once

#include "Engine/Forward.h"
#include "Engine/Input/Input.h"

namespace Hollowpine {

// What is known of one finger. It keeps its last values after the finger has lifted.
// Lengths are screen pixels, or centimetres where the name begins with "screen"; speeds are by the second.
struct TouchInfo {
    Base::Ref<Engine::RectTransform> startTouchZone;
    Base::Ref<Engine::RectTransform> touchZone;
    Engine::TouchPhase phase = Engine::TouchPhase::Ended;
    Base::Vec2 startPosition{0};
    Base::Vec2 position{0};
    Base::Vec2 deltaPosition{0};
    Base::Vec2 screenDeltaPosition{0};
    float deltaSpeed = 0;
    float deltaSpeedLerped = 0;
    float screenDeltaSpeedLerped = 0;  // a frame behind deltaSpeedLerped
    Base::Vec2 dragVector{0};
    float dragMagnitude = 0;
    float screenDragMagnitude = 0;
};

}  // namespace Hollowpine
