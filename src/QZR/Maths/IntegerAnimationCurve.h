#pragma once

#include <cstdint>
#include <vector>

namespace QZR::Core {

// The keys of a curve in whole numbers, for a sum that must not depend on the machine. It evaluates nothing.
class IntegerAnimationCurve {
public:
    // Tangents are in thousandths.
    struct Keyframe {
        int32_t time = 0;
        int32_t value = 0;
        int32_t inTangent = 0;
        int32_t outTangent = 0;

        bool operator==(const Keyframe&) const = default;
    };

    // Throws ArgumentError for fewer than two keys.
    explicit IntegerAnimationCurve(std::vector<Keyframe> keys);

    std::vector<Keyframe> keys;
};

}  // namespace QZR::Core
