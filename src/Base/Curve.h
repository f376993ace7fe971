#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Base {

// A value over time, as cubic pieces between keys. Outside its keys it holds the nearest one; with none it is 0.
//
// As text, keys are `time:value`, in order of time:
//   "0:0 0.15:1.1 0.2:1"   smooth: flat at both ends and at each peak, and never beyond the neighbouring keys
//   "linear 0:0 1:1"       straight lines; "step" holds each value until the next key
//   "0:0:3 1:1:0"          a third number is the key's slope; `time:value:in:out[:inWeight:outWeight]` says it all
//   "2"                    a constant
class Curve {
public:
    static constexpr float kPlainWeight = 1.0f / 3;

    struct Key {
        float time = 0;
        float value = 0;
        // Slopes. An infinite one makes a step.
        float inTangent = 0;
        float outTangent = 0;
        // How far each tangent reaches, as a part of the way to the neighbouring key.
        float inWeight = kPlainWeight;
        float outWeight = kPlainWeight;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Parse(std::string_view text);
    std::string ToString() const;

    float Evaluate(float time) const;
    // The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
    bool IsEmpty() const { return keys.empty(); }
    const std::vector<Key>& Keys() const { return keys; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys;
};

}  // namespace Base
