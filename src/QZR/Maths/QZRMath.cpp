/*
 * Gathers small stateless helpers: whole-number vectors, lines, segments and planes in floats, a
 * cubic solver and medians. The integer forms count in thousandths where a fraction is needed and
 * wrap in 32 bits, apart from squares, which are summed in 64. Many of the line and plane forms
 * take a direction as it is and give true lengths only for a unit one; those that divide by its
 * square or normalise it accept other lengths. Where there may be no single answer, the result is
 * an empty optional or a NaN root.
 */
#include "QZR/Maths/QZRMath.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "QZR/Core/CoreMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QZR::QZRMath {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// In 64 bits, as the square of a 32-bit value can reach 2^62.
int64_t Square(int64_t value) {
    return value * value;
}

template <class Vector>
Vector ProjectOnSegment(Vector point, Vector firstPoint, Vector secondPoint) {
    const Vector along = secondPoint - firstPoint;
    const float lengthSquared = glm::dot(along, along);
    const float reach = glm::dot(point - firstPoint, along);
    // Written as a negation so that a reach that is not a number also ends at the first point. A
    // segment of no length has reach 0 and stops here too, which keeps the division below from a
    // zero divisor.
    if (!(reach > 0))
        return firstPoint;
    // Reach is still multiplied by the segment's length, so it is compared with the square. From
    // (0, 0) to (4, 0), the point (3, 2) has reach 12 of 16 and lands on (3, 0).
    if (lengthSquared >= reach)
        return firstPoint + along * reach / lengthSquared;
    return secondPoint;
}

template <class T>
std::vector<T> Sorted(std::span<const T> source) {
    // The even case of a median reads the value before the middle, which an empty list does not
    // have.
    if (source.empty())
        throw Base::RangeError("There is no median of no values.");
    std::vector<T> values(source.begin(), source.end());
    std::ranges::stable_sort(values);
    return values;
}

}  // namespace

// Both products are summed before the one division, which cuts toward zero: 10 to 20 at t = 250 is
// 12500 / 1000 = 12. Components up to about 2,147,483 either way cannot wrap.
Vec3Int Vector3IntLerp(Vec3Int v0, Vec3Int v1, int t) {
    t = CoreMath::Clamp(t, 0, 1000);
    Vec3Int result;
    for (int axis = 0; axis < 3; ++axis) {
        const int32_t sum =
            Base::WrappingAdd(Base::WrappingMultiply(v0[axis], 1000 - t), Base::WrappingMultiply(v1[axis], t));
        result[axis] = sum / 1000;
    }
    return result;
}

// Gives a vector about 1000 long: (3, 4, 0) has magnitude 5 and becomes (600, 800, 0). The scaling
// by 1000 wraps for components beyond about 2,147,483.
Vec3Int normalized(Vec3Int v) {
    const int magnitude = IntMagnitude(v);
    if (magnitude == 0)
        return {};
    Vec3Int result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = Base::WrappingMultiply(v[axis], 1000) / magnitude;
    return result;
}

Vec3Int Vector3IntNormalize(Vec3Int v) {
    return normalized(v);
}

int IntMagnitude(Vec3Int v) {
    return static_cast<int>(CoreMath::LongSqrt(Square(v.x) + Square(v.y) + Square(v.z)));
}

int IntDistance(Vec3Int v1, Vec3Int v2) {
    int64_t sum = 0;
    // The difference is taken in 32 bits before it is widened, so it must itself fit an int32_t.
    for (int axis = 0; axis < 3; ++axis)
        sum += Square(Base::WrappingSubtract(v1[axis], v2[axis]));
    return static_cast<int>(CoreMath::LongSqrt(sum));
}

// Nothing is divided by 1000 here: two vectors in thousandths give a product in millionths.
int Vector3IntDot(Vec3Int v0, Vec3Int v1) {
    int32_t sum = 0;
    for (int axis = 0; axis < 3; ++axis)
        sum = Base::WrappingAdd(sum, Base::WrappingMultiply(v0[axis], v1[axis]));
    return sum;
}

bool IsNaN(Vec3 v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

// `lineDir` must be of length 1, or the result grows with its square: (3, 4) on (2, 0) gives (12,
// 0), not (3, 0).
Vec2 ProjectVectorOnLine(Vec2 vector, Vec2 lineDir) {
    return lineDir * glm::dot(vector, lineDir);
}

Vec3 ProjectVectorOnLine(Vec3 vector, Vec3 lineDir) {
    return lineDir * glm::dot(vector, lineDir);
}

// Dividing by the square of vector2 lets it have any length except zero: (3, 4) without its part
// along (2, 0) is (0, 4).
Vec2 VectorRejection(Vec2 vector1, Vec2 vector2) {
    return vector1 - vector2 * (glm::dot(vector1, vector2) / glm::dot(vector2, vector2));
}

Vec3 VectorRejection(Vec3 vector1, Vec3 vector2) {
    return vector1 - vector2 * (glm::dot(vector1, vector2) / glm::dot(vector2, vector2));
}

Vec2 ProjectPointOnLine(Vec2 point, Vec2 lineDir, Vec2 linePoint) {
    return linePoint + lineDir * glm::dot(point - linePoint, lineDir);
}

Vec3 ProjectPointOnLine(Vec3 point, Vec3 lineDir, Vec3 linePoint) {
    return linePoint + lineDir * glm::dot(point - linePoint, lineDir);
}

// The size of the 2D cross product, which is the distance for a `lineDir` of length 1.
float DistancePointToLine(Vec2 point, Vec2 lineDir, Vec2 linePoint) {
    return std::fabs((linePoint.x - point.x) * lineDir.y - (linePoint.y - point.y) * lineDir.x);
}

Vec2 SetVectorLength(Vec2 vector, float size) {
    return Base::Normalized(vector) * size;
}

Vec3 SetVectorLength(Vec3 vector, float size) {
    return Base::Normalized(vector) * size;
}

// Twice the triangle's area, positive when a, b, c turn counterclockwise with y up: (0, 0), (1,
// 0), (0, 1) gives 1.
float SignedArea(Vec2 a, Vec2 b, Vec2 c) {
    return a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y);
}

bool PointIsOnLine(Vec2 point, Vec2 lineDir, Vec2 linePoint, float threshold) {
    // The area value equals the distance times the length of `lineDir`, so the threshold is a
    // distance only for a unit direction.
    return std::fabs(SignedArea(linePoint, linePoint + lineDir, point)) <= threshold;
}

bool AreCollinear(Vec2 v1, Vec2 v2, Vec3 v3, float threshold) {
    return std::fabs(SignedArea(v1, v2, Vec2(v3))) <= threshold;
}

bool PointIsOnSegment(Vec2 point, Vec2 firstPoint, Vec2 secondPoint, float threshold) {
    // The threshold is held against twice an area, so it tightens with length: 0.1 off a segment
    // 10 long already counts as 1. The dot product is negative only between the ends, so the ends
    // themselves are left out.
    return std::fabs(SignedArea(firstPoint, secondPoint, point)) <= threshold &&
           glm::dot(firstPoint - point, secondPoint - point) < 0;
}

Vec2 ProjectPointOnLineSegment(Vec2 point, Vec2 firstPoint, Vec2 secondPoint) {
    return ProjectOnSegment(point, firstPoint, secondPoint);
}

Vec3 ProjectPointOnLineSegment(Vec3 point, Vec3 firstPoint, Vec3 secondPoint) {
    return ProjectOnSegment(point, firstPoint, secondPoint);
}

// Normalises the normal itself, which ProjectVectorOnPlane leaves to its caller.
Vec3 ProjectPointOnPlane(Vec3 point, Vec3 planeNormal, Vec3 planePoint) {
    const Vec3 normal = Base::Normalized(planeNormal);
    return point + normal * glm::dot(planePoint - point, normal);
}

// Measured from the point to the plane, so it is negative on the side the normal points to, the
// reverse of Plane::Distance: 2 above a floor facing up is -2.
float SignedDistancePlanePoint(Vec3 point, Vec3 planeNormal, Vec3 planePoint) {
    return glm::dot(planePoint - point, planeNormal);
}

Vec3 ProjectVectorOnPlane(Vec3 vector, Vec3 planeNormal) {
    return vector - planeNormal * glm::dot(vector, planeNormal);
}

std::optional<Vec3> LinePlaneIntersection(Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint) {
    const float along = glm::dot(lineVec, planeNormal);
    if (along == 0)
        return std::nullopt;
    // The lengths of `lineVec` and `planeNormal` cancel out. The line runs both ways, so the
    // meeting may lie behind `linePoint`.
    return linePoint + lineVec * (glm::dot(planePoint - linePoint, planeNormal) / along);
}

std::optional<Vec3> SegmentPlaneIntersection(Vec3 segmentPoint1, Vec3 segmentPoint2, Vec3 planeNormal,
                                             Vec3 planePoint) {
    const Vec3 along = segmentPoint2 - segmentPoint1;
    const float length = glm::length(along);
    const Vec3 unit = along / length;
    const float facing = glm::dot(unit, planeNormal);
    if (facing == 0)
        return std::nullopt;
    // `unit` has length 1, so reach is a distance from the first point and can be held against the
    // length; both ends count as meetings.
    const float reach = glm::dot(planePoint - segmentPoint1, planeNormal) / facing;
    // Written so that a segment of no length, whose reach is not a number, meets nothing.
    if (!(reach >= 0 && reach <= length))
        return std::nullopt;
    return segmentPoint1 + unit * reach;
}

// Each c is the cross product of a line's point with its direction, and the meeting follows by
// Cramer's rule. The line through (0, 1) along x and the one through (2, 0) along y have turn 1,
// c1 = -1 and c2 = 2, which gives (2, 1).
std::optional<Vec2> LineLineIntersection(Vec2 linePoint1, Vec2 lineDir1, Vec2 linePoint2, Vec2 lineDir2) {
    const float turn = lineDir1.x * lineDir2.y - lineDir1.y * lineDir2.x;
    if (turn == 0)
        return std::nullopt;
    const float c1 = linePoint1.x * lineDir1.y - linePoint1.y * lineDir1.x;
    const float c2 = linePoint2.x * lineDir2.y - linePoint2.y * lineDir2.x;
    return Vec2((c2 * lineDir1.x - c1 * lineDir2.x) / turn, (c2 * lineDir1.y - c1 * lineDir2.y) / turn);
}

std::optional<Vec3> LineLineIntersection(Vec3 linePoint1, Vec3 lineDir1, Vec3 linePoint2, Vec3 lineDir2) {
    const Vec3 between = linePoint2 - linePoint1;
    const Vec3 c12 = glm::cross(lineDir1, lineDir2);
    const Vec3 c32 = glm::cross(between, lineDir2);
    const float crossSquared = glm::dot(c12, c12);
    // The first test asks that the lines share a plane, the second that they are not parallel.
    // Neither direction is normalised, so both limits scale with their lengths.
    if (std::fabs(glm::dot(between, c12)) < 0.0001f && crossSquared > 0.0001f)
        return linePoint1 + lineDir1 * (glm::dot(c32, c12) / crossSquared);
    return std::nullopt;
}

bool SegmentIntersecting(Vec2 firstPoint1, Vec2 secondPoint1, Vec2 firstPoint2, Vec2 secondPoint2, float) {
    const Vec2 dir1 = Base::Normalized(firstPoint1 - secondPoint1);
    const Vec2 dir2 = Base::Normalized(firstPoint2 - secondPoint2);
    const std::optional<Vec2> meeting = LineLineIntersection(firstPoint1, dir1, firstPoint2, dir2);
    if (!meeting)
        return false;
    // Each product is negative only if the meeting lies strictly between that segment's ends, so
    // segments that merely touch at an end do not count. Parallel ones, even overlapping, have
    // returned false above.
    return glm::dot(firstPoint1 - *meeting, secondPoint1 - *meeting) < 0 &&
           glm::dot(firstPoint2 - *meeting, secondPoint2 - *meeting) < 0;
}

std::optional<std::pair<Vec3, Vec3>> LineLineClosestPoints(Vec3 linePoint1, Vec3 lineDir1, Vec3 linePoint2,
                                                           Vec3 lineDir2) {
    const float a = glm::dot(lineDir1, lineDir1);
    const float e = glm::dot(lineDir2, lineDir2);
    const float b = glm::dot(lineDir1, lineDir2);
    // The squared length of the directions' cross product, zero for parallel lines, which have no
    // single closest pair.
    const float d = a * e - b * b;
    if (d == 0)
        return std::nullopt;
    const Vec3 r = linePoint1 - linePoint2;
    const float c = glm::dot(lineDir1, r);
    const float f = glm::dot(lineDir2, r);
    // s and t count in lengths of their own direction. For the x axis and a line along y through
    // (1, 2, 3), s = 1 and t = -2, giving (1, 0, 0) and (1, 0, 3).
    const float s = (b * f - c * e) / d;
    const float t = (a * f - b * c) / d;
    return std::pair(linePoint1 + lineDir1 * s, linePoint2 + lineDir2 * t);
}

float LerpOverTime(float a, float b, float lambda, float dt) {
    // The exponential makes the result independent of how time is cut up: towards a fixed b, two
    // steps of dt / 2 land where one of dt does, but for rounding.
    return Base::Lerp(a, b, 1 - std::exp(-lambda * dt));
}

float PowThird(float n) {
    const float sign = n > 0 ? 1.0f : (n < 0 ? -1.0f : 0.0f);
    // std::pow gives NaN for a negative base with a fractional power, so the root is taken of the
    // size and the sign put back.
    return std::pow(std::fabs(n), 1.0f / 3) * sign;
}

void QR(float a2, float a1, float a0, float& Q, float& R) {
    Q = (3 * a1 - a2 * a2) / 9;
    R = (9 * a2 * a1 - 27 * a0 - 2 * a2 * a2 * a2) / 54;
}

// Roots of x³ + a2 x² + a1 x + a0 by Cardano's formula; note that QR takes the coefficients in the
// opposite order. The sign of d picks the case: positive for one real root, zero for a repeated
// one, negative for three.
std::array<float, 3> RealRoots(float a0, float a1, float a2) {
    float q = 0;
    float r = 0;
    QR(a2, a1, a0, q, r);
    const float d = q * q * q + r * r;
    const float shift = -a2 / 3;
    if (d >= 0) {
        const float root = std::sqrt(d);
        const float s = PowThird(r + root);
        const float t = PowThird(r - root);
        // At d == 0 s and t are equal, and shift - s is the repeated root. x³ - 3x + 2 has q = r =
        // -1, so s = t = -1 and the roots are -2 and 1, with NaN in the last place.
        return {shift + s + t, d == 0 ? shift - s : kNaN, kNaN};
    }
    constexpr float kTwoPi = 6.2831855f;
    // d < 0 is possible only with q < 0, so both square roots here are of positive numbers. x³ - x
    // has theta = π / 2 and comes out, within rounding, as 1, -1, 0, so the roots are not in
    // sorted order.
    const float theta = std::acos(r / std::sqrt(-q * q * q));
    const float reach = 2 * std::sqrt(-q);
    return {shift + reach * std::cos(theta / 3), shift + reach * std::cos((theta + kTwoPi) / 3),
            shift + reach * std::cos((theta - kTwoPi) / 3)};
}

float Median(std::span<const int> source) {
    const std::vector<int> values = Sorted(source);
    const size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return static_cast<float>(values[middle]);
    // The sum of the middle two wraps if it leaves 32 bits; halving in float keeps the half, so 1,
    // 2, 3, 4 gives 2.5.
    return static_cast<float>(Base::WrappingAdd(values[middle - 1], values[middle])) * 0.5f;
}

float Median(std::span<const float> source) {
    const std::vector<float> values = Sorted(source);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) * 0.5f;
}

double Median(std::span<const double> source) {
    const std::vector<double> values = Sorted(source);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) * 0.5;
}

float Median(std::span<const char16_t> source) {
    const std::vector<char16_t> values = Sorted(source);
    const size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    // Whole-number division drops the half, unlike the other forms: codes 97 and 98 give 97.
    return static_cast<float>((int{values[middle - 1]} + int{values[middle]}) / 2);
}

}  // namespace QZR::QZRMath
