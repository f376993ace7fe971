#pragma once

#include "Base/Curve.h"
#include "Hollowpine/Core/PosedBehaviour.h"

namespace Hollowpine {

// The toolkit's base behaviour: a pose, and routines that feed a number to a callback once a frame.
class EnhancedBehaviour : public PosedBehaviour {
protected:
    // The curve's value, until its last key has been passed.
    void LerpCoroutine(Engine::RoutineHandle& coroutine, Base::Curve animationCurve, std::function<void(float)> action);
    // The part of `delay` that has passed. The last one may be above 1.
    void LerpCoroutine(Engine::RoutineHandle& coroutine, float delay, std::function<void(float)> action);
};

}  // namespace Hollowpine
