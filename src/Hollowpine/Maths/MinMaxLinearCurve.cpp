/*
 * Finds the level's share of the way from minLevel to maxLevel and applies it between the values:
 * with levels 1 to 5 and values 10 to 30, level 3 gives 20.
 */
#include "Hollowpine/Maths/MinMaxLinearCurve.h"

#include "Base/Maths.h"

namespace Hollowpine {

float MinMaxLinearCurve::GetFloatValueAtLevel(int level) const {
    // minLevel itself is already on the line, so it gives minValue and not the default.
    if (level < minLevel)
        return defaultMinValue;
    const float t =
        Base::InverseLerp(static_cast<float>(minLevel), static_cast<float>(maxLevel), static_cast<float>(level));
    return Base::Lerp(minValue, maxValue, t);
}

int MinMaxLinearCurve::GetIntValueAtLevel(int level) const {
    return Base::RoundToInt(GetFloatValueAtLevel(level));
}

}  // namespace Hollowpine
