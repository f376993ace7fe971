/*
 * Evaluates curves made of cubic Bézier pieces, and reads and writes them as text. Evaluate finds
 * the two keys around a time and blends between them, which needs the keys sorted by time: the
 * constructor sorts them, and Parse refuses text that is out of order. Parse works in two passes,
 * as a key's computed slope depends on both neighbours.
 */
#include "Base/Curve.h"

#include "Base/Errors.h"
#include "Base/Format.h"
#include "Base/Maths.h"
#include "Base/Parse.h"
#include "Base/Text.h"

#include <algorithm>
#include <cmath>

namespace Base {
namespace {

using Key = Curve::Key;

// Summed as offsets from p0, so four equal points give exactly p0, without rounding error.
float Bezier(float p0, float p1, float p2, float p3, float t) {
    const float u = 1 - t;
    return p0 + 3 * u * u * t * (p1 - p0) + 3 * u * t * t * (p2 - p0) + t * t * t * (p3 - p0);
}

// The Bézier parameter at which `progress` of the time between two keys has passed.
float ParameterAt(float progress, float outWeight, float inWeight) {
    // With both weights at one third, the time's control points lie at 1/3 and 2/3, and its cubic
    // reduces to t itself, so no search is needed.
    if (progress == 0 || (outWeight == Curve::kPlainWeight && inWeight == Curve::kPlainWeight))
        return progress;
    float low = 0;
    float high = 1;
    // Halves the interval 24 times, down to about a float's precision. This needs time to rise
    // along the piece, as it does with weights from 0 to 1.
    for (int step = 0; step < 24; ++step) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < progress ? low : high) = middle;
    }
    return (low + high) / 2;
}

float Between(const Key& from, const Key& to, float time) {
    // Returning here also keeps infinity out of the arithmetic below.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    // Above 0, since Evaluate picks keys with from.time <= time < to.time.
    const float span = to.time - from.time;
    // The inner points lie along the tangents. From 0:0 to 1:1 with slopes of 1 and plain weights
    // they are 1/3 and 2/3, a straight line.
    return Bezier(from.value, from.value + from.outTangent * from.outWeight * span,
                  to.value - to.inTangent * to.inWeight * span, to.value,
                  ParameterAt((time - from.time) / span, from.outWeight, to.inWeight));
}

// Two keys at one time make a jump, which counts as flat rather than dividing by zero.
float Slope(const Key& from, const Key& to) {
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

// A missing neighbour counts as slope 0. Without a shape, a key at an end or a peak fails the
// product test and keeps its default flat tangents; between slopes of 1 and 3 it gets 2 * 3 / 4 =
// 1.5.
void SetTangents(std::vector<Key>& keys, size_t index, std::string_view shape) {
    Key& key = keys[index];
    const float before = index > 0 ? Slope(keys[index - 1], key) : 0;
    const float after = index + 1 < keys.size() ? Slope(key, keys[index + 1]) : 0;
    if (shape == "linear") {
        key.inTangent = before;
        key.outTangent = after;
    } else if (shape == "step") {
        key.outTangent = kInfinity;
    } else if (before * after > 0) {
        // The harmonic mean is the slope that cannot overshoot.
        key.inTangent = key.outTangent = 2 * before * after / (before + after);
    }
}

Key ParseKey(std::string_view word) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(word, ':'))
        numbers.push_back(ParseFloat(piece));
    // Five numbers are refused, because the two weights come together.
    switch (numbers.size()) {
    case 1: return {0, numbers[0]};
    case 2: return {numbers[0], numbers[1]};
    case 3: return {numbers[0], numbers[1], numbers[2], numbers[2]};
    case 4: return {numbers[0], numbers[1], numbers[2], numbers[3]};
    case 6: return {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    default: throw FormatError("'{}' is not a curve key.", word);
    }
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order, and the last of them holds from
    // that time on.
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // The outer tangents stay 0, as no piece lies beyond the end keys.
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Keys are flat by default, which gives the ease: a quarter of the way in time, the value has
    // gone about 0.156 of its way.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Parse(std::string_view text) {
    std::vector<std::string> words = SplitWords(text);
    std::string shape;
    if (!words.empty() && (words[0] == "linear" || words[0] == "step")) {
        shape = words[0];
        words.erase(words.begin());
    }

    Curve curve;
    for (const std::string& word : words) {
        const Key key = ParseKey(word);
        // A bare number stands for time 0, so it is accepted only as the sole key.
        if (words.size() > 1 && !Contains(word, ":"))
            throw FormatError("'{}' is not a curve key.", word);
        // Equal times pass, which lets text describe a jump.
        if (!std::isfinite(key.time) || (!curve.IsEmpty() && key.time < curve.Duration()))
            throw FormatError("The keys of '{}' are not in order of time.", text);
        curve.keys.push_back(key);
    }
    for (size_t index = 0; index < words.size(); ++index) {
        // One colon means `time:value`; keys that state their own slopes keep them. Indices match
        // because the shape word was erased from words.
        if (std::ranges::count(words[index], ':') == 1)
            SetTangents(curve.keys, index, shape);
    }
    return curve;
}

std::string Curve::ToString() const {
    return Join(keys, " ", [](const Key& key) {
        // Four numbers are enough when both weights are plain, since ParseKey then fills in the
        // same default.
        const bool isWeighted = key.inWeight != kPlainWeight || key.outWeight != kPlainWeight;
        return Format(isWeighted ? "{0}:{1}:{2}:{3}:{4}:{5}" : "{0}:{1}:{2}:{3}", key.time, key.value, key.inTangent,
                      key.outTangent, key.inWeight, key.outWeight);
    });
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The first key strictly later than time, so at a key's own time the piece starting there is
    // used.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    return Between(*(next - 1), *next, time);
}

}  // namespace Base
