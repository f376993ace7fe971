#pragma once

#include "Base/Geometry.h"

#include <span>

namespace QZR::NavigationExtensions {

// How far it is along a path's corners from `startPosition`: to the first, then from corner to corner. 0 without
// corners.
float GetLength(std::span<const Base::Vec3> corners, Base::Vec3 startPosition);

}  // namespace QZR::NavigationExtensions
