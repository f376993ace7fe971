/*
 * Carries vectors between two and three dimensions, intersects lines, segments and spheres, picks
 * axes and takes matrices apart. The flat geometry lives in Vector2Extensions: FindInterSection
 * does the solving, Intersection turns its empty result into false, and IntersectionXZ drops y and
 * calls Intersection. No state is kept between calls, but some reference parameters are read as
 * well as written, so they need a value beforehand.
 */
#include "QZR/Extensions/VectorExtensions.h"

#include "Base/Maths.h"
#include "QZR/Maths/QZRMath.h"

#include <cmath>
#include <limits>

namespace QZR {
namespace {

using Base::Vec2;
using Base::Vec3;

// The smallest positive float: the comparisons with it are in effect tests for zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

}  // namespace

namespace Vector2Extensions {

Vec3 ToXY(Vec2 v2, float z) {
    return {v2.x, v2.y, z};
}

Vec3 ToXZ(Vec2 v2, float y) {
    return {v2.x, y, v2.y};
}

Vec3 ToYZ(Vec2 v2, float x) {
    return {x, v2.x, v2.y};
}

// The component that is not written is read from the old vector first, so `v3` must already hold a
// value.
void ToXY(Vec2 v2, Vec3& v3) {
    v3 = ToXY(v2, v3.z);
}

void ToXZ(Vec2 v2, Vec3& v3) {
    v3 = ToXZ(v2, v3.y);
}

void ToYZ(Vec2 v2, Vec3& v3) {
    v3 = ToYZ(v2, v3.x);
}

float Cross(Vec2 u, Vec2 v) {
    // Positive when v lies counterclockwise from u, with x to the right and y up, and 0 when they
    // are parallel: (1, 0) and (0, 1) give 1.
    return u.x * v.y - u.y * v.x;
}

float Dot(Vec2 u, Vec2 v) {
    return u.x * v.x + u.y * v.y;
}

bool IsZero(float f) {
    return std::fabs(f) < 0.00001f;
}

bool IsAlmost(float f1, float f2) {
    return IsZero(f1 - f2);
}

Vec2 LerpOverTime(Vec2 source, Vec2 target, float smoothing, float dt) {
    return {QZRMath::LerpOverTime(source.x, target.x, smoothing, dt),
            QZRMath::LerpOverTime(source.y, target.y, smoothing, dt)};
}

std::optional<Vec2> FindInterSection(Vec2 p0, Vec2 k0, Vec2 p1, Vec2 k1) {
    if (std::fabs(k1.x) < kEpsilon) {
        if (std::fabs(k0.x) < kEpsilon)
            return std::nullopt;
        // The slope below divides by k1.x, so a vertical second line trades places with the first.
        // This happens once at most, since k0 is known not to be vertical here.
        return FindInterSection(p1, k1, p0, k0);
    }
    const float slope = k1.y / k1.x;
    const float turn = slope * k0.x - k0.y;
    // Zero when both directions have the same slope, so lines that coincide give no point either;
    // nor does a k0 of zero length.
    if (std::fabs(turn) < kEpsilon)
        return std::nullopt;
    // For p0 (0, 0), k0 (1, 1), p1 (0, 2) and k1 (1, 0), the slope is 0, turn is -1 and t is -2 /
    // -1 = 2, so they meet at (2, 2).
    const float t = (p0.y - p1.y - slope * (p0.x - p1.x)) / turn;
    return p0 + k0 * t;
}

bool Intersection(Vec2& result, Vec2 p0, Vec2 k0, Vec2 p1, Vec2 k1) {
    const std::optional<Vec2> meeting = FindInterSection(p0, k0, p1, k1);
    if (meeting)
        result = *meeting;
    return meeting.has_value();
}

bool LineSegmentsIntersect(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1, Vec2& intersection, float& ratioP, float& ratioQ) {
    const Vec2 r = p1 - p0;
    const Vec2 s = q1 - q0;
    const float turn = Cross(r, s);
    // Cleared before any test, so a miss leaves (0, 0) here, whereas Intersection leaves its
    // result alone.
    intersection = {0, 0};
    if (std::fabs(turn) < 0.00001f) {
        ratioP = ratioQ = -1;
        return false;
    }
    // Crossing p0 + r * ratioP = q0 + s * ratioQ with s removes ratioQ, and with r removes ratioP.
    // For (0, 0) to (4, 0) and (1, -1) to (1, 3), turn is 16 and both ratios are 4 / 16 = 0.25,
    // which gives (1, 0).
    ratioP = Cross(q0 - p0, s) / turn;
    ratioQ = Cross(q0 - p0, r) / turn;
    // Touching at an end counts as meeting. On a miss the ratios are kept, and still tell where
    // the endless lines would cross.
    if (ratioP < 0 || ratioP > 1 || ratioQ < 0 || ratioQ > 1)
        return false;
    intersection = p0 + r * ratioP;
    return true;
}

Vec2 PointToLineDistance(Vec2 pointPosition, Vec2 origin, Vec2 end) {
    const Vec2 along = end - origin;
    const float length = glm::length(along);
    // Ends this close give no usable direction to divide by. The ratio of 0 makes
    // PointToSegmentDistance return this distance as it is.
    if (length < 0.000001f)
        return {0, glm::length(end - pointPosition)};
    const Vec2 unit = along / length;
    // The signed distance from the origin to the foot of the perpendicular; it is negative behind
    // the origin and is not limited to the segment.
    const float reach = glm::dot(pointPosition - origin, unit);
    return {reach / length, glm::length(origin + unit * reach - pointPosition)};
}

float PointToSegmentDistance(Vec2 pointPosition, Vec2 origin, Vec2 end) {
    const Vec2 line = PointToLineDistance(pointPosition, origin, end);
    // The ratio tells whether the foot lies past an end, where that end is the nearest point. For
    // (12, 3) against (0, 0) to (10, 0) it is 1.2, so the answer is the distance to (10, 0), about
    // 3.6, and not 3.
    if (line.x < 0)
        return glm::length(origin - pointPosition);
    if (line.x > 1)
        return glm::length(end - pointPosition);
    return line.y;
}

}  // namespace Vector2Extensions

namespace Vector3Extensions {

Vec2 FromXY(Vec3 v3) {
    return {v3.x, v3.y};
}

Vec2 FromXZ(Vec3 v3) {
    return {v3.x, v3.z};
}

Vec2 FromYZ(Vec3 v3) {
    return {v3.y, v3.z};
}

Vec3 ToXY(Vec3 v3) {
    return {v3.x, v3.y, 0};
}

Vec3 ToXZ(Vec3 v3) {
    return {v3.x, 0, v3.z};
}

Vec3 ToYZ(Vec3 v3) {
    return {0, v3.y, v3.z};
}

Vec3 LerpOverTime(Vec3 source, Vec3 target, float smoothing, float dt) {
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = QZRMath::LerpOverTime(source[axis], target[axis], smoothing, dt);
    return result;
}

// Compares magnitudes, so the sign of v is lost: (0, 0, -5) gives kForward, not its opposite.
Vec3 MostTangentAxis(Vec3 v) {
    const float forward = std::fabs(v.z);
    const float right = std::fabs(v.x);
    const float up = std::fabs(v.y);
    if (forward > right)
        return forward > up ? Base::kForward : Base::kUp;
    return right > up ? Base::kRight : Base::kUp;
}

// For (3, 1, 2), z beats x as the smaller but y is smaller still, so the answer is kUp.
Vec3 MostNormalAxis(Vec3 v) {
    const float forward = std::fabs(v.z);
    const float right = std::fabs(v.x);
    const float up = std::fabs(v.y);
    if (forward < right)
        return forward < up ? Base::kForward : Base::kUp;
    return right < up ? Base::kRight : Base::kUp;
}

float RealAngle(Vec3 v0, Vec3 v1) {
    const Vec3 a = Base::Normalized(v0);
    const Vec3 b = Base::Normalized(v1);
    const Vec3 turn = glm::cross(a, b);
    // The cross product's length is the sine and the dot product the cosine, so atan2 gives 0 to
    // pi and stays accurate near both ends. The sign is then taken from y.
    return std::atan2(glm::length(turn), glm::dot(a, b)) * Base::Sign(turn.y);
}

void IntersectionXZ(Vec3& result, Vec3 p0, Vec3 k0, Vec3 p1, Vec3 k1) {
    Vec2 flat = FromXZ(result);
    if (Vector2Extensions::Intersection(flat, FromXZ(p0), FromXZ(k0), FromXZ(p1), FromXZ(k1))) {
        result.x = flat.x;
        result.z = flat.y;
    }
}

std::optional<Vec3> RayIntersectSphere(Vec3 origin, Vec3 direction, Vec3 center, float radius) {
    const float a = glm::dot(direction, direction);
    if (a == 0)
        return std::nullopt;
    const Vec3 fromCenter = origin - center;
    // Putting origin + direction * t into the sphere's equation gives a t² + b t + c = 0. From (0,
    // 0, 0) along (1, 0, 0) to a sphere of radius 2 at (5, 0, 0), a is 1, b is -10 and c is 21, so
    // the roots are 3 and 7. The direction need not have unit length, since t scales with it.
    const float b = 2 * glm::dot(direction, fromCenter);
    const float c = glm::dot(fromCenter, fromCenter) - radius * radius;
    const float disc = b * b - 4 * a * c;
    if (disc < 0)
        return std::nullopt;
    const float root = std::sqrt(disc);
    const float near = std::min((-b - root) / (2 * a), (-b + root) / (2 * a));
    const float far = std::max((-b - root) / (2 * a), (-b + root) / (2 * a));
    // A near root behind the origin with a far one ahead means the origin is inside; with both
    // behind, the sphere is missed. A root of exactly 0 is not counted as ahead.
    if (near > 0)
        return origin + direction * near;
    if (far > 0)
        return origin + direction * far;
    return std::nullopt;
}

Mat4 OuterProduct(Vec3 u, Vec3 v) {
    Mat4 product(0.0f);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            product[column][row] = u[row] * v[column];
    }
    return product;
}

}  // namespace Vector3Extensions

namespace Matrix4x4Extensions {

// glm keeps columns: m[C][R] is the entry of row R and column C.
Base::Mat4 Sub(const Base::Mat4& m0, const Base::Mat4& m1) {
    return m0 - m1;
}

Base::Quat Rotation(const Base::Mat4& m) {
    // For a rotation, each sum of diagonal entries below is four times the square of one
    // quaternion component, hence half its root. The clamp stops a sum that rounding has pushed
    // just below 0 from becoming NaN.
    const auto half = [](float sum) { return std::sqrt(std::max(0.0f, sum)) / 2; };
    const float m00 = m[0][0], m11 = m[1][1], m22 = m[2][2];
    // For a quarter turn about z the diagonal is 0, 0, 1, so w and z are both about 0.707 while x
    // and y are 0.
    const float w = half(1 + m00 + m11 + m22);
    float x = half(1 + m00 - m11 - m22);
    float y = half(1 - m00 + m11 - m22);
    float z = half(1 - m00 - m11 + m22);
    // The roots carry no sign, so w stays at 0 or above and the others take theirs from the
    // differences between mirrored entries.
    x *= Base::Sign(x * (m[1][2] - m[2][1]));
    y *= Base::Sign(y * (m[2][0] - m[0][2]));
    z *= Base::Sign(z * (m[0][1] - m[1][0]));
    return {w, x, y, z};
}

Base::Vec3 Position(const Base::Mat4& m) {
    return Vec3(m[3]);
}

Base::Vec3 Scale(const Base::Mat4& m) {
    // A length is never negative, so a mirrored axis comes out as a positive scale.
    return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

}  // namespace Matrix4x4Extensions

}  // namespace QZR
