#pragma once

#include "Base/Geometry.h"

// Quadratic and cubic Bézier curves, at any t: outside [0, 1] they go on.
namespace QZR::Bezier {

template <class Vector>
Vector Bezier2(Vector firstPoint, Vector controlPoint, Vector secondPoint, float t) {
    const float u = 1 - t;
    return u * u * firstPoint + 2 * u * t * controlPoint + t * t * secondPoint;
}

template <class Vector>
Vector Bezier3(Vector firstPoint, Vector firstControl, Vector secondControl, Vector secondPoint, float t) {
    const float u = 1 - t;
    return u * u * u * firstPoint + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl +
           t * t * t * secondPoint;
}

// The derivative of Bezier3 by t.
template <class Vector>
Vector Bezier3Tangent(Vector firstPoint, Vector firstControl, Vector secondControl, Vector secondPoint, float t) {
    const float u = 1 - t;
    return 3 * u * u * (firstControl - firstPoint) + 6 * u * t * (secondControl - firstControl) +
           3 * t * t * (secondPoint - secondControl);
}

// Kept as it stands for the code that calls it: it gives (0, 0).
inline Base::Vec2 NearestPointOnBezier3() {
    return {0, 0};
}

}  // namespace QZR::Bezier
