#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// Spins its object in its own space on game time, so that a pause stops it.
class SimpleRotation : public Engine::Behaviour {
public:
    Engine::Vec3 rotation{0};  // degrees a second about x, y and z, as Euler angles

private:
    void Update() override;

    DESCRIBE(SimpleRotation, Engine::Behaviour, rotation)
};

}  // namespace Hollowpine
