#pragma once

#include "Base/Reflection/Describe.h"

namespace Game {

// A staircase of values over a count, such as a chance by tier.
struct StepProgression {
    struct Step {
        int StepHeight = 0;  // the count from which the value holds
        int Value = 0;

        DESCRIBE_RECORD(Step, StepHeight, Value)
    };

    // The value of the last step reached. Below the first it is the first one's, and without steps 0.
    int GetValueAtStep(int step) const {
        int value = steps.empty() ? 0 : steps.front().Value;
        for (const Step& next : steps) {
            if (next.StepHeight > step)
                break;
            value = next.Value;
        }
        return value;
    }

    std::vector<Step> steps;  // by rising height

    DESCRIBE_RECORD(StepProgression, steps)
};

}  // namespace Game
