#pragma once

#include "Base/Geometry.h"

#include <vector>

// Cubic Hermite curves: points with their tangents, used as they are, so that a segment runs from t = 0 to 1
// whatever its length. Each segment keeps A = 2 (P0 - P1) + T0 + T1 and B = 3 (P1 - P0) - 2 T0 - T1, and its point
// is ((A t + B) t + T0) t + P0. Outside [0, 1] the float forms go on along the cubic.
namespace QZR {

// Through several points. It keeps the arrays it is given.
class CubicSpline {
public:
    // Throws Base::Error for fewer than two points, or a tangent count that differs.
    CubicSpline(std::vector<Base::Vec3> points, std::vector<Base::Vec3> tangents);

    int Length() const { return static_cast<int>(points.size()); }
    // From point `firstPointIndex` to the next; RangeError for an index past the last segment.
    Base::Vec3 Interpolate(int firstPointIndex, float t) const;
    Base::Vec3 SplineTangent(int firstPointIndex, float t) const;
    static Base::Vec3 Spline(Base::Vec3 P0, Base::Vec3 P1, Base::Vec3 T0, Base::Vec3 T1, float t);

    std::vector<Base::Vec3> points;
    std::vector<Base::Vec3> tangents;
    std::vector<Base::Vec3> cache_calcA;
    std::vector<Base::Vec3> cache_calcB;
};

// The same in whole numbers, with t from 0 to 1000 (clamped) for 0 to 1. Each product is divided by 1000 at once,
// cutting toward zero, so that the coefficients may reach about 2,147,483 before a product wraps; the truncations
// show between the ends, and t = 1000 gives the next point exactly.
class CubicSplineInt {
public:
    static constexpr int rangeMax = 1000;

    CubicSplineInt(std::vector<Base::Vec3Int> points, std::vector<Base::Vec3Int> tangents);

    int Length() const { return static_cast<int>(points.size()); }
    Base::Vec3Int Interpolate(int firstPointIndex, int t) const;
    Base::Vec3Int SplineTangent(int firstPointIndex, int t) const;
    // t as it is given.
    static Base::Vec3Int Spline(Base::Vec3Int P0, Base::Vec3Int P1, Base::Vec3Int T0, Base::Vec3Int T1, int t);

    std::vector<Base::Vec3Int> points;
    std::vector<Base::Vec3Int> tangents;
    std::vector<Base::Vec3Int> cache_calcA;
    std::vector<Base::Vec3Int> cache_calcB;
};

// One segment, whose coefficients follow its ends and tangents as they are set: in space as SimpleCubicSpline, in
// the plane as SimpleCubicSpline2D.
template <class Vector>
class CubicSegment {
public:
    CubicSegment(Vector P0, Vector P1, Vector T0, Vector T1) { Set(P0, P1, T0, T1); }

    void Set(Vector P0, Vector P1, Vector T0, Vector T1);
    Vector Interpolate(float t) const;
    Vector SplineTangent(float t) const;
    static Vector Spline(Vector P0, Vector P1, Vector T0, Vector T1, float t);

protected:
    Vector P0, P1, T0, T1;
    Vector cache_calcA, cache_calcB;
};

extern template class CubicSegment<Base::Vec2>;
extern template class CubicSegment<Base::Vec3>;

class SimpleCubicSpline : public CubicSegment<Base::Vec3> {
public:
    using CubicSegment::CubicSegment;

    Base::Vec3 start() const { return P0; }
    Base::Vec3 end() const { return P1; }
    Base::Vec3 startTangent() const { return T0; }
    Base::Vec3 endTangent() const { return T1; }
    void SetStart(Base::Vec3 value) { Set(value, P1, T0, T1); }
    void SetEnd(Base::Vec3 value) { Set(P0, value, T0, T1); }
    void SetStartTangent(Base::Vec3 value) { Set(P0, P1, value, T1); }
    void SetEndTangent(Base::Vec3 value) { Set(P0, P1, T0, value); }
    int Length() const { return 2; }
};

// Its ends, tangents and coefficients are open to read, and are kept in step only through Set.
class SimpleCubicSpline2D : public CubicSegment<Base::Vec2> {
public:
    using CubicSegment::cache_calcA;
    using CubicSegment::cache_calcB;
    using CubicSegment::CubicSegment;
    using CubicSegment::P0;
    using CubicSegment::P1;
    using CubicSegment::T0;
    using CubicSegment::T1;
};

}  // namespace QZR
