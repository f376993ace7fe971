#pragma once

#include "Base/Curve.h"
#include "Base/Geometry.h"

// More of a curve's keys. Its length in time is Curve::Duration.
namespace Hollowpine {

// All zero for a curve without keys.
Base::Curve::Key GetLastKey(const Base::Curve& curve);
// Goes on along the tangents of the end keys, where Evaluate holds their values.
float EvaluateOutsideBounds(const Base::Curve& curve, float t);
// x scales time and y value. An x of 0 leaves the keys as they are.
std::vector<Base::Curve::Key> GetScaledKeys(const Base::Curve& curve, Base::Vec2 scale);

}  // namespace Hollowpine
