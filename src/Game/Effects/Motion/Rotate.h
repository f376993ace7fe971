#pragma once

#include "Hollowpine/Core/PosedBehaviour.h"

namespace Game {

// Spins its object about the world's vertical, and keeps its tilt.
class Rotate : public Hollowpine::PosedBehaviour {
private:
    void Start() override { angle = EulerAngles(); }
    void Update() override;

    Base::Vec3 angle{0};

    DESCRIBE(Rotate, PosedBehaviour)
};

}  // namespace Game
