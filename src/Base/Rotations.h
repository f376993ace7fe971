#pragma once

#include "Base/Geometry.h"

// Angles between directions, and the turns between them.
namespace Base {

// In degrees, from 0 to 180; 0 when either has no length.
float Angle(Vec3 from, Vec3 to);
// The shortest turn that takes the direction `from` onto `to`; none when either has no length. Two opposite ones turn
// half round an axis across them.
Quat FromToRotation(Vec3 from, Vec3 to);

}  // namespace Base
