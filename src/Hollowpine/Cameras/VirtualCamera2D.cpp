/*
 * Each update measures how the followed objects lie, moves a target point after them, eases the
 * shown point and the distance towards their goals, and places the camera's object. The stages
 * pass results on through members, so the order in LateUpdate matters: spread and centre come
 * first, and the easing of the point still works with the distance of the update before. The drag
 * frame's centre is not stored: it is the target point less its offset.
 */
#include "Hollowpine/Cameras/VirtualCamera2D.h"

#include "Base/Maths.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Time.h"
#include "Hollowpine/Cameras/CameraController2D.h"

#include <algorithm>

namespace Hollowpine {

REGISTER(VirtualCamera2D)

using Base::Vec2;

namespace {

// The point of the rectangle nearest to `point`.
Vec2 FramePoint(Vec2 point, Vec2 frameCenter, Vec2 frame) {
    return glm::clamp(point, frameCenter - frame / 2.f, frameCenter + frame / 2.f);
}

}  // namespace

Base::Vec3 VirtualCamera2D::GetControllerAnchor(CameraController2D&) {
    return {Position().x, Position().y, -_currentCameraDistance};
}

void VirtualCamera2D::AddTransformAnchor(Engine::Ref<Engine::SceneObject> transform) {
    if (transform)
        _transformAnchors.emplace_back(transform);
}

void VirtualCamera2D::RemoveTransformAnchor(Engine::Ref<Engine::SceneObject> transform) {
    if (!transform)
        return;
    // Only the first match goes, so an object added twice is still followed after one call.
    const auto found =
        std::ranges::find(_transformAnchors, transform.Get(),
                          [](const Engine::OptionalRef<Engine::SceneObject>& entry) { return entry.Get(); });
    if (found != _transformAnchors.end())
        _transformAnchors.erase(found);
}

Vec2 VirtualCamera2D::targetFrustum() const {
    return EnhancedMath::GetFrustumAtDistance(float(FOV()), _aspect, _currentCameraDistance);
}

Vec2 VirtualCamera2D::AnchorsEdgeFrame(Vec2 referenceFrame) const {
    // The offset comes off both sides: a view of 40 by 22 with an offset of 2 leaves 36 by 18. The
    // floor of 0 keeps a margin wider than the view from giving FramePoint a frame whose ends
    // cross.
    return glm::max(referenceFrame - 2.f * _anchorsEdgeOffset, 0.f);
}

Vec2 VirtualCamera2D::OwnPoint() const {
    return Vec2(Position());
}

void VirtualCamera2D::ApplyTargetPosition() {
    SetPosition(Base::Vec3(_currentTargetPoint, 0));
}

void VirtualCamera2D::OnCreate() {
    std::erase_if(_transformAnchors, [](const Engine::OptionalRef<Engine::SceneObject>& entry) { return !entry; });
    _barycenter = GetBarycenterPosition();
    // Both points start on the centre, so the first updates do not glide in from the origin.
    _targetPoint = _currentTargetPoint = _barycenter;
    SetPosition(Base::Vec3(_barycenter, 0));
    _targetPointOffset = Vec2(0);
    GetCameraDistance();
}

void VirtualCamera2D::LateUpdate() {
    deltaTime = Engine::Time::Delta();
    GetAnchorsSpacing();
    _barycenter = GetBarycenterPosition();
    DragTargetPoint();
    LerpCurrentTargetPoint();
    GetCameraDistance();
    ApplyTargetPosition();
}

// Several objects are first brought within the edges of the view, so that one running off does not drag the camera
// after it.
Vec2 VirtualCamera2D::GetBarycenterPosition() const {
    if (_transformAnchors.empty())
        return OwnPoint();
    // A single object is not clamped to the view, as DragTargetPoint needs its true position.
    if (_transformAnchors.size() == 1)
        return _transformAnchors.front() ? Vec2(_transformAnchors.front()->Position()) : OwnPoint();
    const Vec2 frame = anchorsEdgeOffsetFrame();
    Vec2 sum(0);
    int count = 0;
    for (const auto& entry : _transformAnchors) {
        if (!entry)
            continue;
        sum += FramePoint(Vec2(entry->Position()), OwnPoint(), frame);
        ++count;
    }
    return count == 0 ? OwnPoint() : sum / float(count);
}

void VirtualCamera2D::GetAnchorsSpacing() {
    if (_transformAnchors.size() < 2 || !_transformAnchors.front())
        return;
    anchorsMinPos = anchorsMaxPos = Vec2(_transformAnchors.front()->Position());
    for (const auto& entry : _transformAnchors) {
        if (!entry)
            continue;
        anchorsMinPos = glm::min(anchorsMinPos, Vec2(entry->Position()));
        anchorsMaxPos = glm::max(anchorsMaxPos, Vec2(entry->Position()));
    }
    const Vec2 spread = glm::clamp(anchorsMaxPos - anchorsMinPos, _anchorsMinFrame, _anchorsMaxFrame);
    // The axis that needs more room decides: between frames of 16 by 9 and 32 by 18, a spread of
    // 24 by 9 gives 0.5 and 0, hence 0.5.
    _anchorsSpacingLerp = std::max(Base::InverseLerp(_anchorsMinFrame.x, _anchorsMaxFrame.x, spread.x),
                                   Base::InverseLerp(_anchorsMinFrame.y, _anchorsMaxFrame.y, spread.y));
}

// The frame's centre follows the object so as to keep it on the frame's edge, and the target point runs ahead of
// the frame by dragFactor times as much, in the direction of the motion.
void VirtualCamera2D::DragTargetPoint() {
    if (_transformAnchors.size() != 1) {
        _targetPoint = _barycenter;
        _targetPointOffset = Vec2(0);
        return;
    }
    const Vec2 frameCenter = _targetPoint - _targetPointOffset;
    // Zero while the object is inside the frame. With a frame 2 wide, a factor of 1 and the object
    // 1.5 right of the centre, the escape is 0.5: the target moves by 1 and the offset by 0.5, so
    // the centre moves by 0.5 and the object is on the edge again.
    const Vec2 escape = _barycenter - FramePoint(_barycenter, frameCenter, _dragFrame);
    _targetPoint += escape * (dragFactor + 1);
    _targetPointOffset += escape * dragFactor;
}

void VirtualCamera2D::GetCameraDistance() {
    _aspect =
        currentCameraController ? currentCameraController->camera().Aspect() : ratioPreview().x / ratioPreview().y;
    const float fov = float(FOV());
    switch (distanceCalculation) {
    case DistanceCalculation::Simple:
        defaultDistance = _defaultCameraDistance;
        maxDistance = _maxCameraDistance;
        break;
    case DistanceCalculation::FrustumWidth:
        defaultDistance = EnhancedMath::GetDistanceFromFrustumHeight(fov, _defaultFrustumWidth / _aspect);
        maxDistance = EnhancedMath::GetDistanceFromFrustumHeight(fov, _maxFrustumWidth / _aspect);
        break;
    case DistanceCalculation::FrustumHeight:
        defaultDistance = EnhancedMath::GetDistanceFromFrustumHeight(fov, _defaultFrustumHeight);
        maxDistance = EnhancedMath::GetDistanceFromFrustumHeight(fov, _maxFrustumHeight);
        break;
    }
    // The spread counts only with two or more entries, since GetAnchorsSpacing leaves its old
    // value standing below that.
    const float wanted = soloMode() ? defaultDistance : Base::Lerp(defaultDistance, maxDistance, _anchorsSpacingLerp);
    // The delta is read from the clock because OnCreate calls this before LateUpdate has filled
    // deltaTime. The cap of 1 keeps a long frame from overshooting: at a rate of 8, one of 0.125
    // seconds or more lands on the goal.
    _currentCameraDistance =
        Base::Lerp(_currentCameraDistance, wanted, std::clamp(zoomLerpRate * Engine::Time::Delta(), 0.f, 1.f));
}

void VirtualCamera2D::LerpCurrentTargetPoint() {
    const float t = followLerpEnabled ? std::clamp(_followLerpRate * deltaTime, 0.f, 1.f) : 1.f;
    _currentTargetPoint += (_targetPoint - _currentTargetPoint) * t;

    Vec2 low, high;
    if (soloMode()) {
        // A share of the view, centred on the object: at 0.333 of a view 30 wide, the point may
        // stray about 5 to either side.
        const Vec2 limits = anchorWorldLimits();
        low = _barycenter - limits / 2.f;
        high = _barycenter + limits / 2.f;
    } else {
        // The screen's own aspect, where the frame above takes the controller camera's.
        const Vec2 seen = EnhancedMath::GetScreenFrustumAtDistance(float(FOV()), _currentCameraDistance);
        const Vec2 half = glm::max(seen - 2.f * _anchorsEdgeOffset, 0.f) / 2.f;
        low = anchorsMinPos - half;
        high = anchorsMaxPos + half;
    }
    // Below the range gives its low end, else above it its high end, as two clamps would not when the ends cross.
    Vec2 clamped = _currentTargetPoint;
    for (int axis = 0; axis < 2; ++axis)
        clamped[axis] = clamped[axis] < low[axis] ? low[axis] : clamped[axis] > high[axis] ? high[axis] : clamped[axis];
    const Vec2 moved = _currentTargetPoint - clamped;
    _currentTargetPoint = clamped;
    // Target and offset lose the same amount, so the drag frame stays where it is and the lead
    // does not go on growing against the limit.
    _targetPoint -= moved;
    _targetPointOffset -= moved;
}

void VirtualCamera2D::ResetTargetPointOffset(SnapAlign boxAnchor) {
    const Vec2 old = _targetPointOffset;
    // This comes to the target point less the framed point, the offset that centres the frame on
    // the latter. A larger offset moves the frame the other way: with a frame 2 wide, Right adds
    // 1, the frame goes 1 to the left, and the framed point lies on its right edge.
    const Vec2 centred = old - (_barycenter - (_targetPoint - old));
    const Vec2 half = _dragFrame / 2.f;
    Vec2 offset = centred;
    switch (boxAnchor) {
    case SnapAlign::Vertical: offset = {centred.x, old.y}; break;
    case SnapAlign::Horizontal: offset = {old.x, centred.y}; break;
    case SnapAlign::Left: offset = {centred.x - half.x, old.y}; break;
    case SnapAlign::Right: offset = {centred.x + half.x, old.y}; break;
    case SnapAlign::Top: offset = {old.x, centred.y + half.y}; break;
    case SnapAlign::Bottom: offset = {old.x, centred.y - half.y}; break;
    case SnapAlign::BottomLeft: offset = centred + Vec2(-half.x, -half.y); break;
    case SnapAlign::MiddleLeft: offset = centred + Vec2(-half.x, 0); break;
    case SnapAlign::TopLeft: offset = centred + Vec2(-half.x, half.y); break;
    case SnapAlign::MiddleTop: offset = centred + Vec2(0, half.y); break;
    case SnapAlign::TopRight: offset = centred + Vec2(half.x, half.y); break;
    case SnapAlign::MiddleRight: offset = centred + Vec2(half.x, 0); break;
    case SnapAlign::BottomRight: offset = centred + Vec2(half.x, -half.y); break;
    case SnapAlign::MiddleBottom: offset = centred + Vec2(0, -half.y); break;
    case SnapAlign::Center:
    default: break;
    }
    _targetPointOffset = offset;
}

void VirtualCamera2D::ResetTargetPoint(Vec2 offset) {
    // This lasts only with exactly one entry; otherwise DragTargetPoint overwrites both values at
    // the next update.
    const Vec2 moved = _barycenter + offset - _targetPoint;
    _targetPoint += moved;
    _targetPointOffset += moved;
}

}  // namespace Hollowpine
