#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// Turns its object about one of its own axes on unscaled time, so that it keeps turning while the game is paused:
// a loading spinner, a glow behind a reward.
class AutoRotateUnscaled : public Engine::Behaviour {
public:
    enum class rotationAxis { forward, right, up };

    rotationAxis axis = rotationAxis::forward;
    float speed = 360;  // degrees a second

private:
    void Update() override;

    DESCRIBE(AutoRotateUnscaled, Engine::Behaviour, axis, speed)
};

}  // namespace Hollowpine
