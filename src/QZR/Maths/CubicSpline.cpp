/*
 * Evaluates cubic Hermite segments, which run from P0 to P1 with tangents T0 and T1 at the ends. A
 * segment becomes the polynomial A t³ + B t² + T0 t + P0; objects work out A and B once and reuse
 * them for each query, while the static Spline methods do so at each call. The float versions take
 * t from 0 to 1 and do not clamp it; the integer one counts t from 0 to rangeMax.
 */
#include "QZR/Maths/CubicSpline.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "QZR/Core/CoreMath.h"

namespace QZR {
namespace {

using Base::Vec3Int;

template <class Vector>
Vector CalcA(Vector P0, Vector P1, Vector T0, Vector T1) {
    // A and B together make t = 1 land on P1 with slope T1. From 0 to 10 with zero tangents, A is
    // -20 and B is 30, so t = 0.5 gives ((-10 + 30) × 0.5 + 0) × 0.5 + 0 = 5.
    return 2.0f * (P0 - P1) + T0 + T1;
}

template <class Vector>
Vector CalcB(Vector P0, Vector P1, Vector T0, Vector T1) {
    return 3.0f * (P1 - P0) - 2.0f * T0 - T1;
}

template <class Vector>
Vector Point(Vector P0, Vector T0, Vector A, Vector B, float t) {
    return ((A * t + B) * t + T0) * t + P0;
}

template <class Vector>
Vector Tangent(Vector T0, Vector A, Vector B, float t) {
    return (3.0f * A * t + 2.0f * B) * t + T0;
}

template <class Vector>
Vector StaticSpline(Vector P0, Vector P1, Vector T0, Vector T1, float t) {
    return P0 + (T0 + (CalcB(P0, P1, T0, T1) + CalcA(P0, P1, T0, T1) * t) * t) * t;
}

void CheckSizes(size_t points, size_t tangents) {
    if (points < 2)
        throw Base::Error("There must be at least 2 points to create a CubicSpline.");
    if (points != tangents)
        throw Base::Error("Points and Tangents must be of same size");
}

void CheckSegment(int index, size_t points) {
    // Four points have segments 0 to 2. The cast comes before the subtraction, since an unsigned
    // count below 2 would wrap to a huge bound.
    if (index < 0 || index > static_cast<int>(points) - 2)
        throw Base::RangeError("There is no segment {} between {} points.", index, points);
}

// Each component in wrapping 32-bit sums.
template <class Operation>
Vec3Int PerAxis(Operation operation) {
    return {operation(0), operation(1), operation(2)};
}

Vec3Int IntA(Vec3Int P0, Vec3Int P1, Vec3Int T0, Vec3Int T1) {
    using namespace Base;
    return PerAxis([&](int i) {
        return WrappingAdd(WrappingAdd(WrappingMultiply(2, WrappingSubtract(P0[i], P1[i])), T0[i]), T1[i]);
    });
}

Vec3Int IntB(Vec3Int P0, Vec3Int P1, Vec3Int T0, Vec3Int T1) {
    using namespace Base;
    return PerAxis([&](int i) {
        return WrappingSubtract(
            WrappingSubtract(WrappingMultiply(3, WrappingSubtract(P1[i], P0[i])), WrappingMultiply(2, T0[i])), T1[i]);
    });
}

// (value × t) ÷ 1000, cut toward zero.
int Scaled(int value, int t) {
    // The product wraps before it is divided, so at t = 1000 a value beyond about 2.1 million
    // either way no longer scales correctly.
    return Base::WrappingMultiply(value, t) / CubicSplineInt::rangeMax;
}

Vec3Int IntPoint(Vec3Int P0, Vec3Int T0, Vec3Int A, Vec3Int B, int t) {
    using namespace Base;
    // Point's nested form, but cut at each of the three steps, so errors add up: from 0 to 5 with
    // zero tangents, A is -10 and B is 15, and t = 500 gives -5, then 5, then 2, where the exact
    // value is 2.5.
    return PerAxis([&](int i) {
        int v = Scaled(A[i], t);
        v = Scaled(WrappingAdd(v, B[i]), t);
        v = Scaled(WrappingAdd(v, T0[i]), t);
        return WrappingAdd(v, P0[i]);
    });
}

Vec3Int IntTangent(Vec3Int T0, Vec3Int A, Vec3Int B, int t) {
    using namespace Base;
    // The slope is per whole segment, not per step of t, so it is in the same units as T0 and T1.
    return PerAxis([&](int i) {
        int v = Scaled(WrappingMultiply(3, A[i]), t);
        v = Scaled(WrappingAdd(v, WrappingMultiply(2, B[i])), t);
        return WrappingAdd(v, T0[i]);
    });
}

int ClampT(int t) {
    return CoreMath::Clamp(t, 0, CubicSplineInt::rangeMax);
}

}  // namespace

CubicSpline::CubicSpline(std::vector<Base::Vec3> points, std::vector<Base::Vec3> tangents) {
    CheckSizes(points.size(), tangents.size());
    this->points = std::move(points);
    this->tangents = std::move(tangents);
    // Entry i belongs to the segment from point i to point i + 1, so there is one entry fewer than
    // points. Queries know a segment's end only through these entries; they do not read point i +
    // 1.
    for (size_t i = 0; i + 1 < this->points.size(); ++i) {
        cache_calcA.push_back(CalcA(this->points[i], this->points[i + 1], this->tangents[i], this->tangents[i + 1]));
        cache_calcB.push_back(CalcB(this->points[i], this->points[i + 1], this->tangents[i], this->tangents[i + 1]));
    }
}

Base::Vec3 CubicSpline::Interpolate(int firstPointIndex, float t) const {
    CheckSegment(firstPointIndex, points.size());
    return Point(points[firstPointIndex], tangents[firstPointIndex], cache_calcA[firstPointIndex],
                 cache_calcB[firstPointIndex], t);
}

Base::Vec3 CubicSpline::SplineTangent(int firstPointIndex, float t) const {
    CheckSegment(firstPointIndex, points.size());
    return Tangent(tangents[firstPointIndex], cache_calcA[firstPointIndex], cache_calcB[firstPointIndex], t);
}

Base::Vec3 CubicSpline::Spline(Base::Vec3 P0, Base::Vec3 P1, Base::Vec3 T0, Base::Vec3 T1, float t) {
    return StaticSpline(P0, P1, T0, T1, t);
}

CubicSplineInt::CubicSplineInt(std::vector<Vec3Int> points, std::vector<Vec3Int> tangents) {
    CheckSizes(points.size(), tangents.size());
    this->points = std::move(points);
    this->tangents = std::move(tangents);
    for (size_t i = 0; i + 1 < this->points.size(); ++i) {
        cache_calcA.push_back(IntA(this->points[i], this->points[i + 1], this->tangents[i], this->tangents[i + 1]));
        cache_calcB.push_back(IntB(this->points[i], this->points[i + 1], this->tangents[i], this->tangents[i + 1]));
    }
}

Vec3Int CubicSplineInt::Interpolate(int firstPointIndex, int t) const {
    CheckSegment(firstPointIndex, points.size());
    return IntPoint(points[firstPointIndex], tangents[firstPointIndex], cache_calcA[firstPointIndex],
                    cache_calcB[firstPointIndex], ClampT(t));
}

Vec3Int CubicSplineInt::SplineTangent(int firstPointIndex, int t) const {
    CheckSegment(firstPointIndex, points.size());
    return IntTangent(tangents[firstPointIndex], cache_calcA[firstPointIndex], cache_calcB[firstPointIndex], ClampT(t));
}

Vec3Int CubicSplineInt::Spline(Vec3Int P0, Vec3Int P1, Vec3Int T0, Vec3Int T1, int t) {
    // Unlike Interpolate, t is not clamped here, so values outside 0 to rangeMax run on past the
    // ends.
    return IntPoint(P0, T0, IntA(P0, P1, T0, T1), IntB(P0, P1, T0, T1), t);
}

template <class Vector>
void CubicSegment<Vector>::Set(Vector p0, Vector p1, Vector t0, Vector t1) {
    P0 = p0;
    P1 = p1;
    T0 = t0;
    T1 = t1;
    // Interpolate and SplineTangent read these and not P1 or T1, so a new end point or tangent has
    // to come through Set.
    cache_calcA = CalcA(P0, P1, T0, T1);
    cache_calcB = CalcB(P0, P1, T0, T1);
}

template <class Vector>
Vector CubicSegment<Vector>::Interpolate(float t) const {
    return Point(P0, T0, cache_calcA, cache_calcB, t);
}

template <class Vector>
Vector CubicSegment<Vector>::SplineTangent(float t) const {
    return Tangent(T0, cache_calcA, cache_calcB, t);
}

template <class Vector>
Vector CubicSegment<Vector>::Spline(Vector p0, Vector p1, Vector t0, Vector t1, float t) {
    return StaticSpline(p0, p1, t0, t1, t);
}

// The member templates are defined in this source file, so other files can link only to the types
// instantiated here; another vector type needs its own line, below the definitions.
template class CubicSegment<Base::Vec2>;
template class CubicSegment<Base::Vec3>;

}  // namespace QZR
