#pragma once

#include "QZR/Maths/Rational.h"

#include <vector>

namespace QZR::Core {

// The keys of a curve as exact fractions. It evaluates nothing.
class RationalAnimationCurve {
public:
    struct Keyframe {
        Rational time;
        Rational value;
        Rational inTangent;
        Rational outTangent;
    };

    // Throws ArgumentError for fewer than two keys.
    explicit RationalAnimationCurve(std::vector<Keyframe> keys);

    std::vector<Keyframe> keys;
};

}  // namespace QZR::Core
