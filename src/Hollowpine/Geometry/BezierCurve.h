#pragma once

#include "Base/Reflection/Describe.h"
#include "Hollowpine/Core/EnhancedBehaviour.h"
#include "QZR/Maths/BezierCurve.h"
#include "QZR/Maths/Plane.h"

#include <vector>

namespace Hollowpine {

// The toolkit's path takes the framework's points, whose handles arrive and leave relative to them.
using BezierAnchor = QZR::BezierAnchor;

// The toolkit's path of cubic Bézier segments, with the polyline sampled from it, which comes with it as data in
// its local space. Unlike the framework's, it keeps no table by distance.
class BezierCurve : public EnhancedBehaviour {
public:
    const std::vector<BezierAnchor>& curveAnchors() const { return _curveAnchors; }
    std::vector<BezierAnchor>& curveAnchors() { return _curveAnchors; }
    bool closeCurve() const { return _closeCurve; }
    void SetCloseCurve(bool value) { _closeCurve = value; }
    const std::vector<Base::Vec3>& curvePoints() const { return _curvePoints; }
    void SetCurvePoints(std::vector<Base::Vec3> points) { _curvePoints = std::move(points); }

    // Outside the segments, the first or the last sampled point, and RangeError when there is none.
    Base::Vec3 CalculateLocalCubicBezierPoint(int curveSegment, float t) const;
    Base::Vec3 CalculateCubicBezierPoint(int curveSegment, float t) const;
    // On the sampled polyline, in world space.
    Base::Vec3 GetNearestPointOnSegmentPath(Base::Vec3 point) const;
    std::vector<Base::Vec3> GetPlaneIntersectionsWithSegmentPath(const QZR::Plane& plane, int maxCount) const;

    // On the exact curve: not provided, and they say so.
    Base::Vec3 GetNearestPointOnCurve(Base::Vec3 point) const;
    std::vector<Base::Vec3> GetPlaneIntersectionsWithCurve(const QZR::Plane& plane, int maxCount) const;

private:
    std::vector<Base::Vec3> WorldPoints() const;

    std::vector<BezierAnchor> _curveAnchors;
    bool _closeCurve = false;
    std::vector<Base::Vec3> _curvePoints;

    DESCRIBE(BezierCurve, EnhancedBehaviour, _curveAnchors, _closeCurve, _curvePoints)
};

}  // namespace Hollowpine
