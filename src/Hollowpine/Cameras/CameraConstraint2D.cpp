/*
 * Corrects the point a 2D camera controller proposes, either to keep the view's corners out of a
 * shape or to hold the camera to a curve. Both constraints find a snapped point and hand it to
 * Smooth, which carries the answer along with the controller's point and draws it in over time.
 * That smoothing rests on the time, target and controller's point kept from the call before, so
 * every evaluation changes state. Being chosen by a controller starts the state afresh, through an
 * event heard only while the constraint is enabled.
 */
#include "Hollowpine/Cameras/CameraConstraint2D.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Time.h"
#include "Hollowpine/Cameras/CameraController2D.h"
#include "Hollowpine/Extensions/VectorExtensions.h"
#include "Hollowpine/Geometry/BezierCurve.h"
#include "Hollowpine/Geometry/EditablePolygonCollider.h"

namespace Hollowpine {

REGISTER(CameraConstraint2D)
REGISTER(CameraConfiner2D)
REGISTER(CameraPath2D)

using Base::Vec2;
using Base::Vec3;

namespace {

float Now() {
    return float(Engine::Time::Elapsed());
}

// Moves `target` along with the controller's point `point`, then pulls it towards the snapped point `snapped`: fully
// when the controller's point moved at least as far as the snapped one, and otherwise by at least the time since the
// last call times `strength`.
template <class Vector>
void Smooth(Vector snapped, Vector point, float strength, Vector& target, Vector& previousTarget, Vector& previousPoint,
            float& previousTime) {
    // Measured from the smoothed answer of the last call, not from the last snapped point, so it
    // is the distance still to be made up.
    const float snappedMove = glm::length(snapped - previousTarget);
    const Vector pointMove = point - previousPoint;
    float k = 1;
    // Closer than this, k stays 1 and the target lands on the snapped point, which also keeps the
    // division below away from zero.
    if (snappedMove >= 0.01f) {
        const float least = (Now() - previousTime) * strength;
        const float ratio = glm::length(pointMove) / snappedMove;
        // With a strength of 4 and 0.02 seconds gone, `least` is 0.08. A resting controller point
        // gives a ratio of 0, so k is 0.08; one that moved 0.5 while the snapped point is 2 away
        // gives 0.25.
        k = ratio < least ? least : ratio > 1 ? 1 : ratio;
    }
    // The shift comes before the pull, so that the target does not lag by the controller's own
    // movement. From a target of 10, a move of 1 and a snapped point at 12 give 11, then with a k
    // of 0.5 the result is 11.5.
    target += pointMove;
    target = Base::Lerp(target, snapped, k);
    previousTime = Now();
    previousTarget = target;
    previousPoint = point;
}

}  // namespace

Vec3 CameraConstraint2D::GetConstraintPosition(CameraController2D&) {
    return Vec3(0);
}

void CameraConstraint2D::OnEnable() {
    Camera2DEvents::OnCameraConstraint2DSet.Add(this, &CameraConstraint2D::ConstraintSet);
}

void CameraConstraint2D::OnDisable() {
    Camera2DEvents::OnCameraConstraint2DSet.Remove(this, &CameraConstraint2D::ConstraintSet);
}

void CameraConstraint2D::ConstraintSet(CameraController2D& controller, CameraConstraint2D& constraint) {
    // Every constraint that listens hears this event, so the address decides whether it is the one
    // chosen.
    if (&constraint == this)
        ControllerAssigned(controller);
}

EditablePolygonCollider& CameraConfiner2D::shape() {
    if (!_shape)
        _shape = Owner().Get<EditablePolygonCollider>();
    return *_shape;
}

void CameraConfiner2D::GetCameraCorners(CameraController2D& controller) {
    // Taken around the proposed point and not the object's present position, so the view being
    // tested is the one the camera would have there. The distance is that from the point to the
    // plane z = 0.
    const Vec3 point = controller.virtualTargetPoint();
    _cameraCorners = EnhancedMath::GetFrustumCorners(Vec3(point.x, point.y, 0), Base::Quat(1, 0, 0, 0),
                                                     controller.camera(), std::abs(point.z));
}

// The longest push of the four corners; the first of equal ones.
Vec3 CameraConfiner2D::PushOutMethod(CameraController2D& controller) {
    const PolygonCollider2D& collider = shape().polygonCollider();
    Vec2 longest(0);
    for (size_t corner = 0; corner < _cameraCorners.size(); ++corner) {
        cameraVectors[corner] = PushOutPoint(collider, Vec2(_cameraCorners[corner]));
        // Only one push is applied and pushes are not added up: (1, 0) and (0, 3) move the camera
        // by (0, 3).
        if (glm::length(cameraVectors[corner]) > glm::length(longest))
            longest = cameraVectors[corner];
    }
    return controller.virtualTargetPoint() + Vec3(longest, 0);
}

// Each corner inside the shape goes back to the farthest crossing of the outline on its way to the camera's point,
// and the camera moves by the mean of these corrections. The outline is placed by this object's position and the
// shape's offset alone.
Vec3 CameraConfiner2D::CastMethod(CameraController2D& controller) {
    const PolygonCollider2D& collider = shape().polygonCollider();
    const Vec3 point = controller.virtualTargetPoint();
    const Vec2 origin = Vec2(Position()) + collider.offset;
    Vec2 sum(0);
    int inside = 0;
    for (const Vec3& corner3 : _cameraCorners) {
        const Vec2 corner(corner3);
        if (!collider.OverlapPoint(corner))
            continue;
        Vec2 best(0);
        float bestLength = 0;
        for (const std::vector<Vec2>& path : collider.paths) {
            for (size_t index = 0; index < path.size(); ++index) {
                Vec2 crossing;
                // The remainder joins the last vertex to the first, which closes the outline.
                if (!EnhancedMath::LineSegmentsIntersection(Vec2(point), corner, origin + path[index],
                                                            origin + path[(index + 1) % path.size()], crossing))
                    continue;
                const Vec2 back = crossing - corner;
                // Of crossings 1 and 3 units away from the corner the one at 3 wins, so the corner
                // is brought back past both edges.
                if (glm::length(back) > bestLength) {
                    best = back;
                    bestLength = glm::length(back);
                }
            }
        }
        sum += best;
        // Counted even when no crossing was found, with a correction of zero: (2, 0) and (0, 0)
        // give a mean of (1, 0).
        ++inside;
    }
    return inside == 0 ? point : point + Vec3(sum / float(inside), 0);
}

Vec3 CameraConfiner2D::SnappedPoint(CameraController2D& controller) {
    return snapMethod == SnapMethod::Cast ? CastMethod(controller) : PushOutMethod(controller);
}

Vec3 CameraConfiner2D::GetConstraintPosition(CameraController2D& controller) {
    const Vec3 point = controller.virtualTargetPoint();
    // Has to come before SnappedPoint, since both snap methods read the stored corners.
    GetCameraCorners(controller);
    const Vec2 snapped(SnappedPoint(controller));
    Smooth(snapped, Vec2(point), snapStrength, _targetPoint, previousTargetPoint, previousControllerVirtualTargetPoint,
           previousTime);
    return {_targetPoint, point.z};
}

// The corners are those of the last evaluation.
void CameraConfiner2D::ControllerAssigned(CameraController2D& controller) {
    // Restarts the smoothing at the controller's present point, so that time and movement from
    // before this moment do not count in the next step.
    previousTime = Now();
    previousControllerVirtualTargetPoint = _targetPoint = Vec2(controller.virtualTargetPoint());
    previousTargetPoint = Vec2(SnappedPoint(controller));
}

BezierCurve& CameraPath2D::curve() {
    if (!_curve)
        _curve = Owner().Get<BezierCurve>();
    return *_curve;
}

Vec3 CameraPath2D::GetConstraintPosition(CameraController2D& controller) {
    const Vec3 virtualPoint = controller.virtualTargetPoint();
    Vec3 point = virtualPoint;
    Vec3 snapped;
    if (_curveMode == CurveMode::Flat) {
        // The search runs on the plane, so the camera's distance from it does not affect which
        // point of the path is nearest.
        point.z = 0;
        snapped = curve().GetNearestPointOnSegmentPath(point);
    } else {
        const std::vector<Vec3> crossings =
            curve().GetPlaneIntersectionsWithSegmentPath(QZR::Plane(Vec3(1, 0, 0), point), 1);
        // A path that does not cross the plane at the camera's x leaves the camera its own x and
        // y, at depth 0.
        snapped = crossings.empty() ? Vec3(point.x, point.y, 0) : crossings.front();
    }
    Smooth(snapped, point, snapStrength, _targetPoint, previousTargetPoint, previousControllerVirtualTargetPoint,
           previousTime);
    return ZOffset(_targetPoint, virtualPoint.z);
}

void CameraPath2D::ControllerAssigned(CameraController2D& controller) {
    previousTime = Now();
    const Vec3 point = controller.virtualTargetPoint();
    // The smoothing starts on the path itself, with the controller's depth put back after a search
    // on the plane.
    _targetPoint = ZValue(curve().GetNearestPointOnSegmentPath(ZValue(point, 0)), point.z);
}

}  // namespace Hollowpine
