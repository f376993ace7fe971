#pragma once

#include "Base/Maths.h"

// The kernel's few sums.
namespace QZR::CoreMath {

// Rounded down; `n` must not be negative.
constexpr int64_t LongSqrt(int64_t n) {
    if (n == 0)
        return 0;
    int64_t root = n / 2 + 1;
    while ((root + n / root) / 2 < root)
        root = (root + n / root) / 2;
    return root;
}

// The smaller of the two, unlike Hollowpine::Min.
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}

constexpr int Sign(int i) {
    return (i > 0) - (i < 0);
}

// The upper bound is tested first.
template <class T>
constexpr T Clamp(T x, T min, T max) {
    if (x > max)
        return max;
    return x < min ? min : x;
}

constexpr float Lerp(float a, float b, float t) {
    t = Base::Clamp01(t);
    return (1 - t) * a + t * b;
}

}  // namespace QZR::CoreMath
