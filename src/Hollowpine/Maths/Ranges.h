/*
 * Two small pairs of limits that can be described for reflection: one clamps a number whenever it
 * is set, the other only stores its bounds.
 */
#pragma once

#include "Base/Reflection/Describe.h"

#include <algorithm>

namespace Hollowpine {

// A number that stays within its limits.
template <class Number>
class Ranged {
public:
    // Both limits start at 0, so SetValue can store nothing but 0 until they are widened.
    Ranged() = default;
    // The value goes through SetValue in the body because the limits must be in place before it is
    // clamped.
    Ranged(Number value, Number minLimit, Number maxLimit) : minLimit(minLimit), maxLimit(maxLimit) { SetValue(value); }

    Number Value() const { return _value; }
    void SetValue(Number value) { _value = value < minLimit ? minLimit : std::min(value, maxLimit); }

    // Changing a limit does not touch the stored value; the new limit counts from the next
    // SetValue.
    Number minLimit = 0;
    Number maxLimit = 0;

private:
    Number _value = 0;

    DESCRIBE_RECORD(Ranged, _value, minLimit, maxLimit)
};

using RangedInt = Ranged<int>;
using RangedFloat = Ranged<float>;

// Two bounds to draw between, kept as they are given.
template <class Number>
class MinMaxRange {
public:
    MinMaxRange() = default;
    MinMaxRange(Number minValue, Number maxValue) : _minValue(minValue), _maxValue(maxValue) {}

    Number MinValue() const { return _minValue; }
    Number MaxValue() const { return _maxValue; }

private:
    Number _minValue = 0;
    Number _maxValue = 0;

    DESCRIBE_RECORD(MinMaxRange, _minValue, _maxValue)
};

using MinMaxRangeInt = MinMaxRange<int>;
using MinMaxRangeFloat = MinMaxRange<float>;

}  // namespace Hollowpine
