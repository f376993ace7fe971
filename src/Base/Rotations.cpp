/*
 * Finds the angle and the turn between two directions of any length, with fixed answers where the
 * formula has none.
 */
#include "Base/Rotations.h"

namespace Base {

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths == 0)
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0))
        return {1, 0, 0, 0};
    const float cosine = glm::dot(a, b);
    // Near opposite directions both parts of the quaternion below approach zero, leaving no usable
    // axis.
    if (cosine < -0.9999f) {
        // Crosses with the x axis unless a lies close to it, so the product keeps a clear length.
        const Vec3 across = std::abs(a.x) < 0.9f ? glm::cross(a, Vec3(1, 0, 0)) : glm::cross(a, Vec3(0, 1, 0));
        return {0, Normalized(across)};
    }
    // The sum 1 + cosine with the cross product is the half-angle quaternion, but for its length.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

}  // namespace Base
