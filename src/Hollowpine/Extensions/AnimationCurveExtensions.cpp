/*
 * Reads a curve's last key, extends the curve past its ends, and makes scaled copies of its keys,
 * leaving the curve itself unchanged.
 */
#include "Hollowpine/Extensions/AnimationCurveExtensions.h"

namespace Hollowpine {

using Key = Base::Curve::Key;

Key GetLastKey(const Base::Curve& curve) {
    return curve.IsEmpty() ? Key{.inWeight = 0, .outWeight = 0} : curve.Keys().back();
}

float EvaluateOutsideBounds(const Base::Curve& curve, float t) {
    // With fewer than two keys there is no line to extend, so Evaluate answers.
    if (curve.Keys().size() > 1) {
        const Key& first = curve.Keys().front();
        const Key& last = curve.Keys().back();
        if (t < first.time)
            return first.value + (t - first.time) * first.outTangent;
        // A last key at time 2 with value 5 and inTangent 3 gives 5 + 2 * 3 = 11 at time 4.
        if (t > last.time)
            return last.value + (t - last.time) * last.inTangent;
    }
    return curve.Evaluate(t);
}

std::vector<Key> GetScaledKeys(const Base::Curve& curve, Base::Vec2 scale) {
    std::vector<Key> keys = curve.Keys();
    if (scale.x == 0)
        return keys;
    for (Key& key : keys) {
        key.time *= scale.x;
        key.value *= scale.y;
        // A slope is value over time, so it changes by y / x: a scale of (2, 6) turns a slope of 1
        // into 3.
        key.inTangent /= scale.x / scale.y;
        key.outTangent /= scale.x / scale.y;
    }
    return keys;
}

}  // namespace Hollowpine
