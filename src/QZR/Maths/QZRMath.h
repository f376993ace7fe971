#pragma once

#include "Base/Geometry.h"

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The framework's geometry and numbers without state: fixed-point integer vectors, projections, meetings of lines,
// segments and planes, smoothing over time, the real roots of a cubic, and medians.
//
// Directions named lineDir are taken to be of length 1 and are used as they are. Integer vectors count 1000 to the
// unit; their sums wrap in 32 bits, except the sums of squares, which are made in 64.
namespace QZR::QZRMath {

using Base::Vec2;
using Base::Vec3;
using Base::Vec3Int;

// --- Fixed point

// `t` from 0 to 1000, clamped.
Vec3Int Vector3IntLerp(Vec3Int v0, Vec3Int v1, int t);
// Of length about 1000; zero stays zero.
Vec3Int normalized(Vec3Int v);
Vec3Int Vector3IntNormalize(Vec3Int v);
int IntMagnitude(Vec3Int v);
int IntDistance(Vec3Int v1, Vec3Int v2);
int Vector3IntDot(Vec3Int v0, Vec3Int v1);

// --- Lines and planes

bool IsNaN(Vec3 v);
Vec2 ProjectVectorOnLine(Vec2 vector, Vec2 lineDir);
Vec3 ProjectVectorOnLine(Vec3 vector, Vec3 lineDir);
// What is left of vector1 once its part along vector2 is taken away.
Vec2 VectorRejection(Vec2 vector1, Vec2 vector2);
Vec3 VectorRejection(Vec3 vector1, Vec3 vector2);
Vec2 ProjectPointOnLine(Vec2 point, Vec2 lineDir, Vec2 linePoint);
Vec3 ProjectPointOnLine(Vec3 point, Vec3 lineDir, Vec3 linePoint);
float DistancePointToLine(Vec2 point, Vec2 lineDir, Vec2 linePoint);
// Zero for a vector too short to have a direction.
Vec2 SetVectorLength(Vec2 vector, float size);
Vec3 SetVectorLength(Vec3 vector, float size);

// Twice the area of the triangle, negative when it turns clockwise.
float SignedArea(Vec2 a, Vec2 b, Vec2 c);
// These three hold when the triangle's area is within the threshold, on either side of the line.
bool PointIsOnLine(Vec2 point, Vec2 lineDir, Vec2 linePoint, float threshold);
// v3's z is not looked at.
bool AreCollinear(Vec2 v1, Vec2 v2, Vec3 v3, float threshold);
// Strictly between the ends.
bool PointIsOnSegment(Vec2 point, Vec2 firstPoint, Vec2 secondPoint, float threshold);

Vec2 ProjectPointOnLineSegment(Vec2 point, Vec2 firstPoint, Vec2 secondPoint);
Vec3 ProjectPointOnLineSegment(Vec3 point, Vec3 firstPoint, Vec3 secondPoint);
// The normal may have any length but zero.
Vec3 ProjectPointOnPlane(Vec3 point, Vec3 planeNormal, Vec3 planePoint);
// Positive when the plane lies ahead of the point along the normal.
float SignedDistancePlanePoint(Vec3 point, Vec3 planeNormal, Vec3 planePoint);
// The normal of length 1.
Vec3 ProjectVectorOnPlane(Vec3 vector, Vec3 planeNormal);

std::optional<Vec3> LinePlaneIntersection(Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint);
std::optional<Vec3> SegmentPlaneIntersection(Vec3 segmentPoint1, Vec3 segmentPoint2, Vec3 planeNormal, Vec3 planePoint);
std::optional<Vec2> LineLineIntersection(Vec2 linePoint1, Vec2 lineDir1, Vec2 linePoint2, Vec2 lineDir2);
// Only lines in one plane meet.
std::optional<Vec3> LineLineIntersection(Vec3 linePoint1, Vec3 lineDir1, Vec3 linePoint2, Vec3 lineDir2);
// Whether they cross strictly inside both. The threshold plays no part.
bool SegmentIntersecting(Vec2 firstPoint1, Vec2 secondPoint1, Vec2 firstPoint2, Vec2 secondPoint2, float threshold);
// The nearest points of two lines, on the first and on the second; none for parallel lines.
std::optional<std::pair<Vec3, Vec3>> LineLineClosestPoints(Vec3 linePoint1, Vec3 lineDir1, Vec3 linePoint2,
                                                           Vec3 lineDir2);

// --- Numbers

// From a toward b by the same share each second, whatever the frame rate.
float LerpOverTime(float a, float b, float lambda, float dt);
// The real cube root, of either sign.
float PowThird(float n);
void QR(float a2, float a1, float a0, float& Q, float& R);
// The real roots of x³ + a2 x² + a1 x + a0 by Cardano's method; a root that is not there is NaN.
std::array<float, 3> RealRoots(float a0, float a1, float a2);

// Each throws RangeError for no values.
float Median(std::span<const int> source);
float Median(std::span<const float> source);
double Median(std::span<const double> source);
// Of UTF-16 code units: the mean of two is cut down to a whole unit.
float Median(std::span<const char16_t> source);

template <class Range, class Selector>
auto Median(const Range& source, Selector selector) {
    std::vector<std::decay_t<std::invoke_result_t<Selector&, decltype(*std::begin(source))>>> values;
    for (const auto& element : source)
        values.push_back(selector(element));
    return Median(std::span<const typename decltype(values)::value_type>(values));
}

}  // namespace QZR::QZRMath
