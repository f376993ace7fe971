/*
 * Reads the last key of a curve, searches for the time that yields a value, and converts keys to
 * rational or integer form. The conversions go key by key in the same order, and an empty curve
 * converts to one without keys.
 */
#include "QZR/Extensions/AnimationCurveExtensions.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Maths.h"

#include <cmath>

namespace QZR::AnimationCurveExtensions {
namespace {

const Base::Curve::Key& LastKey(const Base::Curve& curve) {
    if (curve.IsEmpty())
        throw Base::RangeError("A curve without keys has no last key.");
    return curve.Keys().back();
}

Core::Rational Exact(float value) {
    return Core::Rational::FromDouble(value, 4096);
}

}  // namespace

Base::Curve::Key GetLastKey(const Base::Curve& curve) {
    return LastKey(curve);
}

float GetDuration(const Base::Curve& curve) {
    return LastKey(curve).time;
}

// Starts at the first key with a step as long as the whole span, then halves the step each round.
// On a straight line from (0, 0) to (8, 8), value 5 with accuracy 4 moves the time to 8, 4, 4 and
// 5.
float EvaluateInverse(const Base::Curve& curve, float value, int accuracy) {
    if (curve.IsEmpty()) {
        Base::Log::Error("Null curve given");
        return value;
    }
    float time = curve.Keys().front().time;
    float step = curve.Keys().back().time - time;
    for (int round = 0; round < accuracy; ++round) {
        const float here = curve.Evaluate(time);
        const float there = curve.Evaluate(time + step);
        float nearer = here;
        // Strictly nearer, so a tie keeps the present time.
        if (std::fabs(value - there) < std::fabs(value - here)) {
            nearer = there;
            time += step;
        }
        step = std::fabs(step / 2) * Base::Sign(value - nearer);
    }
    return time;
}

Core::RationalAnimationCurve ToRationalAnimationCurve(const Base::Curve& curve) {
    std::vector<Core::RationalAnimationCurve::Keyframe> keys;
    for (const Base::Curve::Key& key : curve.Keys())
        keys.push_back({Exact(key.time), Exact(key.value), Exact(key.inTangent), Exact(key.outTangent)});
    return Core::RationalAnimationCurve(std::move(keys));
}

Core::IntegerAnimationCurve ToIntegerAnimationCurve(const Base::Curve& curve) {
    std::vector<Core::IntegerAnimationCurve::Keyframe> keys;
    for (const Base::Curve::Key& key : curve.Keys()) {
        // Scaling keeps three decimals of slope: a tangent of 0.5 becomes 500.
        keys.push_back({Base::RoundToInt(key.time), Base::RoundToInt(key.value),
                        Base::RoundToInt(key.inTangent * 1000.0f), Base::RoundToInt(key.outTangent * 1000.0f)});
    }
    return Core::IntegerAnimationCurve(std::move(keys));
}

}  // namespace QZR::AnimationCurveExtensions
