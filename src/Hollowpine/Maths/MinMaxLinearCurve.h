#pragma once

#include "Base/Reflection/Describe.h"

namespace Hollowpine {

// A value that goes in a straight line from one level to another, and holds beyond the last.
struct MinMaxLinearCurve {
    float GetFloatValueAtLevel(int level) const;
    // A tie goes to the even neighbour.
    int GetIntValueAtLevel(int level) const;

    float defaultMinValue = 0;  // below minLevel
    int minLevel = 0;
    int maxLevel = 0;
    float minValue = 0;
    float maxValue = 0;

    DESCRIBE_RECORD(MinMaxLinearCurve, defaultMinValue, minLevel, maxLevel, minValue, maxValue)
};

}  // namespace Hollowpine
