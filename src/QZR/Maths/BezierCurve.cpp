/*
 * Answers queries about a path from three separate sets of data: anchors for the exact cubic
 * segments, polyline points for nearest points and plane crossings, and samples by distance for
 * walking along it. Nothing here derives one set from another, so moved anchors show in the other
 * two only once those are set again.
 */
#include "QZR/Maths/BezierCurve.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Maths/Polyline.h"

#include <algorithm>
#include <cmath>

namespace QZR {

using Base::Vec3;

REGISTER(BezierCurve)

CurvePoint CurvePoint::Lerp(const CurvePoint& a, const CurvePoint& b, float t) {
    t = Base::Clamp01(t);
    return {Base::LerpUnclamped(a.Position, b.Position, t), Base::LerpUnclamped(a.Tangent, b.Tangent, t),
            Base::LerpUnclamped(a.Distance, b.Distance, t)};
}

void BezierCurve::SetPoints(std::vector<CurvePoint> points, float totalLength) {
    _points = std::move(points);
    // Stored as given, not worked out from the samples; GetCurvePointAtDistance wraps by it.
    _totalLength = totalLength;
}

Vec3 BezierCurve::CalculateLocalCubicBezierPoint(int curveSegment, float t) const {
    return Polyline::SegmentPoint<BezierAnchor>(_curveAnchors, _closeCurve, _curvePoints, curveSegment, t);
}

Vec3 BezierCurve::CalculateCubicBezierPoint(int curveSegment, float t) const {
    return Owner().TransformPoint(CalculateLocalCubicBezierPoint(curveSegment, t));
}

Vec3 BezierCurve::CalculateCubicBezierTangent(int curveSegment, float t) const {
    const auto ends = Polyline::SegmentAnchors<BezierAnchor>(_curveAnchors, _closeCurve, curveSegment);
    if (!ends)
        return Vec3(0);
    const auto& [from, to] = *ends;
    // Handles are relative, so each is added to its anchor to make a control point. At t = 0 this
    // gives 3 × outTangent, in the path's own space.
    return Bezier::Bezier3Tangent(from->anchor, from->anchor + from->outTangent, to->anchor + to->inTangent, to->anchor,
                                  t);
}

int BezierCurve::FindRankForLength(float length) const {
    // With samples at 0, 2 and 5, a length of 3 gives rank 2; 0 finds rank 0, raised to 1 so that
    // rank - 1 exists; 9 finds none and is lowered to 2.
    const auto found =
        std::ranges::find_if(_points, [length](const CurvePoint& point) { return !(point.Distance < length); });
    const int rank = static_cast<int>(found - _points.begin());
    return std::clamp(rank, 1, std::max(1, static_cast<int>(_points.size()) - 1));
}

CurvePoint BezierCurve::GetCurvePointAtDistance(float distance) const {
    if (_points.size() < 2)
        throw Base::RangeError("A path needs two samples to be walked along.");
    // The end itself wraps to the start: with a length of 5, 5 becomes 0 and 7 becomes 2. Negative
    // distances are not wrapped.
    if (distance >= _totalLength)
        distance = std::fmod(distance, _totalLength);
    const int rank = FindRankForLength(distance);
    const CurvePoint& a = _points[rank - 1];
    const CurvePoint& b = _points[rank];
    return CurvePoint::Lerp(a, b, (distance - a.Distance) / (b.Distance - a.Distance));
}

std::vector<Vec3> BezierCurve::WorldPoints() const {
    return Polyline::ToWorld(Owner(), _curvePoints);
}

Vec3 BezierCurve::GetNearestPointOnSegmentPath(Vec3 point) const {
    return Polyline::NearestPoint(WorldPoints(), point);
}

std::vector<Vec3> BezierCurve::GetPlaneIntersectionsWithSegmentPath(const Plane& plane, int maxCount) const {
    return Polyline::PlaneCrossings(WorldPoints(), plane, maxCount);
}

Vec3 BezierCurve::GetNearestPointOnCurve(Vec3) const {
    throw Base::NotSupportedError("The nearest point on the exact curve is not implemented.");
}

std::vector<Vec3> BezierCurve::GetPlaneIntersectionsWithCurve(const Plane&, int) const {
    throw Base::NotSupportedError("The plane crossings of the exact curve are not implemented.");
}

}  // namespace QZR
