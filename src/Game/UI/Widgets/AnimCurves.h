#pragma once

#include "Base/Curve.h"

// Rises from 0 that overshoot a little and settle at 1, over seconds.
namespace Game::AnimCurves {

inline constexpr float quickBumpDuration = 0.3f;
inline constexpr float longBumpDuration = 1;

inline const Base::Curve& QuickBump() {
    static const Base::Curve curve({{.outTangent = 13}, {.time = quickBumpDuration, .value = 1}});
    return curve;
}

inline const Base::Curve& LongBump() {
    static const Base::Curve curve({{.outTangent = 4}, {.time = longBumpDuration, .value = 1}});
    return curve;
}

}  // namespace Game::AnimCurves
