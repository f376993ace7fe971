/*
 * Answers questions about a path by handing its anchors and sampled points to the Polyline
 * helpers. The points are kept in local space, so the world-space queries first move them with the
 * owner's transform. Nothing here samples the curve anew: a change to the anchors leaves the
 * points as they were.
 */
#include "Hollowpine/Geometry/BezierCurve.h"

#include "Base/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Maths/Polyline.h"

namespace Hollowpine {

using Base::Vec3;

REGISTER(BezierCurve)

Vec3 BezierCurve::CalculateLocalCubicBezierPoint(int curveSegment, float t) const {
    return QZR::Polyline::SegmentPoint<BezierAnchor>(_curveAnchors, _closeCurve, _curvePoints, curveSegment, t);
}

Vec3 BezierCurve::CalculateCubicBezierPoint(int curveSegment, float t) const {
    return Owner().TransformPoint(CalculateLocalCubicBezierPoint(curveSegment, t));
}

// Built afresh for each query, so the answers follow an owner that moves, at the cost of a pass
// over the points.
std::vector<Vec3> BezierCurve::WorldPoints() const {
    return QZR::Polyline::ToWorld(Owner(), _curvePoints);
}

Vec3 BezierCurve::GetNearestPointOnSegmentPath(Vec3 point) const {
    return QZR::Polyline::NearestPoint(WorldPoints(), point);
}

std::vector<Vec3> BezierCurve::GetPlaneIntersectionsWithSegmentPath(const QZR::Plane& plane, int maxCount) const {
    return QZR::Polyline::PlaneCrossings(WorldPoints(), plane, maxCount);
}

Vec3 BezierCurve::GetNearestPointOnCurve(Vec3) const {
    throw Base::NotSupportedError("The nearest point on the exact curve is not implemented.");
}

std::vector<Vec3> BezierCurve::GetPlaneIntersectionsWithCurve(const QZR::Plane&, int) const {
    throw Base::NotSupportedError("The plane crossings of the exact curve are not implemented.");
}

}  // namespace Hollowpine
