#include "Base/Geometry.h"

#include <cmath>

namespace Base {
namespace {

constexpr float kShortest = 1e-5f;

float PositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below 0 must not read back as 360.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vector(0);
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThan(point, Max()));
}

bool Rect::Overlaps(const Rect& other) const {
    return glm::all(glm::lessThan(min, other.Max())) && glm::all(glm::lessThan(other.min, Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    return FromCorners(low, glm::max(low, glm::min(Max(), other.Max())));
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn: all of it is given to yaw.
    if (level < 1e-4f)
        return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {1, 0, 0, 0};
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0))
        right = Normalized(glm::cross(forward, std::abs(forward.z) < 0.9f ? kForward : kUp));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}
Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

}  // namespace Base
