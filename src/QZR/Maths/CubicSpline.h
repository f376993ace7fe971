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

// One segment, whose coefficients follow its ends and tangents as they are set.
class SimpleCubicSpline {
public:
    SimpleCubicSpline(Base::Vec3 P0, Base::Vec3 P1, Base::Vec3 T0, Base::Vec3 T1) { Set(P0, P1, T0, T1); }

    void Set(Base::Vec3 P0, Base::Vec3 P1, Base::Vec3 T0, Base::Vec3 T1);
    Base::Vec3 Interpolate(float t) const;
    Base::Vec3 SplineTangent(float t) const;
    static Base::Vec3 Spline(Base::Vec3 P0, Base::Vec3 P1, Base::Vec3 T0, Base::Vec3 T1, float t);

    Base::Vec3 start() const { return P0; }
    Base::Vec3 end() const { return P1; }
    Base::Vec3 startTangent() const { return T0; }
    Base::Vec3 endTangent() const { return T1; }
    void SetStart(Base::Vec3 value) { Set(value, P1, T0, T1); }
    void SetEnd(Base::Vec3 value) { Set(P0, value, T0, T1); }
    void SetStartTangent(Base::Vec3 value) { Set(P0, P1, value, T1); }
    void SetEndTangent(Base::Vec3 value) { Set(P0, P1, T0, value); }
    int Length() const { return 2; }

private:
    Base::Vec3 P0, P1, T0, T1;
    Base::Vec3 cache_calcA, cache_calcB;
};

class SimpleCubicSpline2D {
public:
    SimpleCubicSpline2D(Base::Vec2 P0, Base::Vec2 P1, Base::Vec2 T0, Base::Vec2 T1) { Set(P0, P1, T0, T1); }

    void Set(Base::Vec2 P0, Base::Vec2 P1, Base::Vec2 T0, Base::Vec2 T1);
    Base::Vec2 Interpolate(float t) const;
    Base::Vec2 SplineTangent(float t) const;
    static Base::Vec2 Spline(Base::Vec2 P0, Base::Vec2 P1, Base::Vec2 T0, Base::Vec2 T1, float t);

    Base::Vec2 P0, P1, T0, T1;
    Base::Vec2 cache_calcA, cache_calcB;
};

}  // namespace QZR
