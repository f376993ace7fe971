#pragma once

#include "Base/Curve.h"
#include "Hollowpine/Extensions/AnimationCurveExtensions.h"
#include "QZR/Maths/IntegerAnimationCurve.h"
#include "QZR/Maths/RationalAnimationCurve.h"

// More of a curve: its ends, its inverse, and its keys as exact numbers. Weights are not carried into either form.
namespace QZR::AnimationCurveExtensions {

// Both throw RangeError for a curve without keys.
Base::Curve::Key GetLastKey(const Base::Curve& curve);
float GetDuration(const Base::Curve& curve);

// Beyond its ends the curve goes on along the end keys' tangents.
using Hollowpine::EvaluateOutsideBounds;

// The time at which the curve comes nearest `value`, by `accuracy` halvings of the span of its keys. Meant for a
// curve that only rises or only falls. Without keys it logs an error and gives `value`.
float EvaluateInverse(const Base::Curve& curve, float value, int accuracy);

// Each number as the nearest fraction with a denominator below 4096.
Core::RationalAnimationCurve ToRationalAnimationCurve(const Base::Curve& curve);
// Times and values to the nearest whole number, tangents in thousandths; halves go to the even neighbour.
Core::IntegerAnimationCurve ToIntegerAnimationCurve(const Base::Curve& curve);

}  // namespace QZR::AnimationCurveExtensions
