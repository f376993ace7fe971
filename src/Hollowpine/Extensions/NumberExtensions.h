#pragma once

#include "Base/Maths.h"

// Bounds and rounding. Mind the names: Min(value, bound) sets a minimum, so it gives the LARGER of the two, and
// Max(value, bound) the SMALLER.
namespace Hollowpine {

template <class Number>
    requires std::is_arithmetic_v<Number>
constexpr Number Min(Number value, std::type_identity_t<Number> min) {
    return value < min ? min : value;
}

template <class Number>
    requires std::is_arithmetic_v<Number>
constexpr Number Max(Number value, std::type_identity_t<Number> max) {
    return value > max ? max : value;
}

constexpr float Saturate(float value) {
    return Base::Clamp01(value);
}

// To the nearest multiple of `step`; a tie goes to the even one.
inline float RoundValue(float value, float step) {
    return Base::Round(value / step) * step;
}

}  // namespace Hollowpine
