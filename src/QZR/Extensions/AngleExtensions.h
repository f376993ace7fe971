#pragma once

#include "Base/Geometry.h"

// Angles brought into one turn. Both ends of the turn are kept as they come: 360 stays 360 from 0, and 720 becomes
// 360, not 0. A value that is not finite is given back as it is.
namespace QZR::AngleExtensions {

inline constexpr float _2PI = 6.2831855f;

// Into [min, min + 360].
float NormalizeAngleInDegrees(float angle, float min);
// Into [min, min + 2π].
float NormalizeAngleInRadians(float angle, float min);
// Each component into [-180, 180].
Base::Vec3 NormalizeEulerAngles(Base::Vec3 e);

}  // namespace QZR::AngleExtensions
