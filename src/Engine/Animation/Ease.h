#pragma once

namespace Engine {

// How a change spreads over its time. In is slow at the start, Out at the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Step  // holds, and jumps at the end
};

// Exactly 0 up to a progress of 0, and exactly 1 from 1. Back and Elastic overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
