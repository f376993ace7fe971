#pragma once

#include "Base/BigInteger.h"
#include "Base/Reflection/Describe.h"

namespace Game {

// A big number that grows with a level. Level 1 already holds one term or one factor: it is not the base value.
struct ProgressionCurve {
    enum class ProgressionType { Default, Multiplier };

    ProgressionCurve() = default;
    ProgressionCurve(int baseValue, int addValue, int incrementalValue, int step, int stepMultiplier)
        : baseValue(baseValue),
          addValue(addValue),
          incrementalValue(incrementalValue),
          step(step),
          stepMultiplier(stepMultiplier) {}
    ProgressionCurve(int baseValue, float multiplier)
        : progressionType(ProgressionType::Multiplier), baseValue(baseValue), multiplier(multiplier) {}

    Base::BigInteger GetBigIntegerValueAtLevel(int level) const;

    bool operator==(const ProgressionCurve&) const = default;

    ProgressionType progressionType = ProgressionType::Default;
    int baseValue = 1;
    // A Multiplier curve: the factor of each level, taken to three decimals.
    float multiplier = 1;
    // A Default curve: level i + 1 adds addValue + i * incrementalValue.
    int addValue = 1;
    int incrementalValue = 0;
    // Both amounts grow by stepMultiplier every so many levels; 0 for never.
    int step = 0;
    int stepMultiplier = 2;

    DESCRIBE_RECORD(ProgressionCurve, progressionType, baseValue, multiplier, addValue, incrementalValue, step,
                    stepMultiplier)
};

}  // namespace Game
