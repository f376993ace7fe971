#pragma once

#include "Base/Curve.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// How every block swells and flashes when it is hit, dies and regrows. An animation lasts as long as its size curve.
class VoxelParameters : public Hollowpine::SingletonScriptableObject<VoxelParameters> {
public:
    Base::Curve bumpSizeCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve bumpColorCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Color bumpColor;

    Base::Curve deathSizeCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve deathColorCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Color deathColor;

    Base::Curve respawnSizeCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve respawnColorCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Color respawnColor;

    DESCRIBE(VoxelParameters, Engine::Asset, bumpSizeCurve, bumpColorCurve, bumpColor, deathSizeCurve, deathColorCurve,
             deathColor, respawnSizeCurve, respawnColorCurve, respawnColor)
};

}  // namespace Game
