/*
 * Bounds, flattens, rounds and converts float vectors. The plane methods clear one axis with the
 * header's setters and end in NormalizedIf, while the conversions to whole numbers share ToInts,
 * which takes the rounding rule as a function. Snap relies on Round, so both treat halves alike.
 */
#include "Hollowpine/Extensions/VectorExtensions.h"

namespace Hollowpine {
namespace {

using Base::Vec2;
using Base::Vec3;
using Base::Vec3Int;

Vec3 NormalizedIf(bool normalize, Vec3 vector) {
    return normalize ? Base::Normalized(vector) : vector;
}

Vec3Int ToInts(Vec3 vector, int32_t (*convert)(double)) {
    return {convert(vector.x), convert(vector.y), convert(vector.z)};
}

}  // namespace

Vec2 Min(Vec2 vector, float minX, float minY) {
    return glm::max(vector, Vec2(minX, minY));
}

Vec2 Max(Vec2 vector, float maxX, float maxY) {
    return glm::min(vector, Vec2(maxX, maxY));
}

Vec3 ToVector3(Vec2 vector, float zValue) {
    return {vector, zValue};
}

Base::Vec2Int ToVector2Int(Vec2 vector) {
    return {Base::TruncateToInt(vector.x), Base::TruncateToInt(vector.y)};
}

// A y of 0 gives an infinity, or NaN when x is 0 too.
float Ratio(Vec2 vector) {
    return vector.x / vector.y;
}

Vec3 Min(Vec3 vector, float minX, float minY, float minZ) {
    return glm::max(vector, Vec3(minX, minY, minZ));
}

Vec3 Max(Vec3 vector, float maxX, float maxY, float maxZ) {
    return glm::min(vector, Vec3(maxX, maxY, maxZ));
}

// The axis is cleared before normalizing, so it is the flat vector that gets length 1.
Vec3 Vector3XY(Vec3 vector, bool normalize) {
    return NormalizedIf(normalize, ZValue(vector, 0));
}

Vec3 Vector3XZ(Vec3 vector, bool normalize) {
    return NormalizedIf(normalize, YValue(vector, 0));
}

Vec3 Vector3YZ(Vec3 vector, bool normalize) {
    return NormalizedIf(normalize, XValue(vector, 0));
}

Base::Quat LookAtRotation(Vec3 vector) {
    return Base::LookRotation(vector);
}

Vec3 Snap(Vec3 vector, Vec3 snap, Vec3 offset) {
    // For 7 with a snap of 5 and an offset of 1, 8 / 5 is 1.6, which rounds to 2 steps, and 2 * 5
    // - 1 gives 9.
    return Round((vector + offset) / snap) * snap - offset;
}

Vec3 Floor(Vec3 vector) {
    return glm::floor(vector);
}

Vec3 Ceil(Vec3 vector) {
    return glm::ceil(vector);
}

Vec3 Round(Vec3 vector) {
    return {Base::Round(vector.x), Base::Round(vector.y), Base::Round(vector.z)};
}

Vec3Int FloorToInt(Vec3 vector) {
    return ToInts(vector, Base::FloorToInt);
}

Vec3Int CeilToInt(Vec3 vector) {
    return ToInts(vector, Base::CeilToInt);
}

Vec3Int RoundToInt(Vec3 vector) {
    return ToInts(vector, Base::RoundToInt);
}

Base::Quat ToQuaternion(Base::Vec4 vector) {
    // The quaternion's constructor takes w first, while the vector holds it last.
    return {vector.w, vector.x, vector.y, vector.z};
}

Base::Vec4 ToVector4(Base::Quat quaternion) {
    return {quaternion.x, quaternion.y, quaternion.z, quaternion.w};
}

float DistanceFromRay(const Base::Ray& ray, Vec3 point) {
    // The cross product's length is the distance times the direction's length, so the direction
    // must have length 1. From the origin along x, the point (-5, 3, 0) gives 3, although it lies
    // behind the start.
    return glm::length(glm::cross(ray.direction, point - ray.origin));
}

}  // namespace Hollowpine
