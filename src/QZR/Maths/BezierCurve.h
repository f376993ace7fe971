#pragma once

#include "Base/Reflection/Describe.h"
#include "QZR/Core/QZRBehaviour.h"
#include "QZR/Maths/Plane.h"

#include <vector>

namespace QZR {

// A point of a path with handles that arrive and leave, relative to it, in the path's own space.
struct BezierAnchor {
    static constexpr Base::Vec3 defaultInTangent{0, -2, 0};

    BezierAnchor() = default;
    explicit BezierAnchor(Base::Vec3 anchor) : anchor(anchor) {}
    BezierAnchor(Base::Vec3 anchor, Base::Vec3 inTangent, Base::Vec3 outTangent)
        : anchor(anchor), inTangent(inTangent), outTangent(outTangent) {}

    Base::Vec3 anchor{0};
    Base::Vec3 inTangent = defaultInTangent;
    Base::Vec3 outTangent = -defaultInTangent;

    DESCRIBE_RECORD(BezierAnchor, anchor, inTangent, outTangent)
};

// A sample of a path, with how far along it lies.
struct CurvePoint {
    // t clamped to [0, 1].
    static CurvePoint Lerp(const CurvePoint& a, const CurvePoint& b, float t);

    Base::Vec3 Position{0};
    Base::Vec3 Tangent{0};
    float Distance = 0;

    DESCRIBE_RECORD(CurvePoint, Position, Tangent, Distance)
};

// A path of cubic Bézier segments between anchors, open or closed, with a polyline sampled from it and a table of
// samples by distance. The samples are data that come with the path, in its local space; the queries on them treat
// the path as a loop when asked for a distance beyond its length.
class BezierCurve : public QZRBehaviour {
public:
    const std::vector<BezierAnchor>& curveAnchors() const { return _curveAnchors; }
    std::vector<BezierAnchor>& curveAnchors() { return _curveAnchors; }
    const std::vector<Base::Vec3>& curvePoints() const { return _curvePoints; }
    void SetCurvePoints(std::vector<Base::Vec3> points) { _curvePoints = std::move(points); }
    const std::vector<CurvePoint>& Points() const { return _points; }
    // The last of them gives the length.
    void SetPoints(std::vector<CurvePoint> points, float totalLength);
    float TotalLength() const { return _totalLength; }
    bool closeCurve() const { return _closeCurve; }
    void SetCloseCurve(bool value) { _closeCurve = value; }

    // Outside the segments, the first or the last sampled point, and RangeError when there is none.
    Base::Vec3 CalculateLocalCubicBezierPoint(int curveSegment, float t) const;
    Base::Vec3 CalculateCubicBezierPoint(int curveSegment, float t) const;
    // Not of length 1. Outside the segments, zero.
    Base::Vec3 CalculateCubicBezierTangent(int curveSegment, float t) const;

    // The first sample at or beyond the length, kept within [1, samples - 1].
    int FindRankForLength(float length) const;
    // Needs two samples or more.
    CurvePoint GetCurvePointAtDistance(float distance) const;
    // On the sampled polyline, in world space.
    Base::Vec3 GetNearestPointOnSegmentPath(Base::Vec3 point) const;
    std::vector<Base::Vec3> GetPlaneIntersectionsWithSegmentPath(const Plane& plane, int maxCount = 0) const;

    // On the exact curve: not provided, and they say so.
    Base::Vec3 GetNearestPointOnCurve(Base::Vec3 point) const;
    std::vector<Base::Vec3> GetPlaneIntersectionsWithCurve(const Plane& plane, int maxCount = 0) const;

private:
    std::vector<Base::Vec3> WorldPoints() const;

    std::vector<BezierAnchor> _curveAnchors;
    std::vector<Base::Vec3> _curvePoints;
    std::vector<CurvePoint> _points;
    float _totalLength = 0;
    bool _closeCurve = false;

    DESCRIBE(BezierCurve, QZRBehaviour, _curveAnchors, _curvePoints, _points, _totalLength, _closeCurve)
};

}  // namespace QZR
