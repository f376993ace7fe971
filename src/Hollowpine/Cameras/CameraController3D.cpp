/*
 * Drives a rig of three objects around a group of followed ones: the controller's object takes the
 * position and the turn about y, the anchor takes an offset and the tilt about x, and the camera
 * sits back from it along z. Setters change only the goals; LateUpdate finds the weighted centre
 * and then damps each current value towards its goal. ForceBehaviour sets the same values without
 * damping. The camera's distance depends on the tilt, on framing the group while in focus, and on
 * scenery behind the anchor.
 */
#include "Hollowpine/Cameras/CameraController3D.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Hollowpine/Maths/EnhancedMath.h"

namespace Hollowpine {

REGISTER(CameraController3D)

using Engine::Vec3;

Vec3 CameraController3D::TransformAnchor::GetAnchorPosition() const {
    if (!transform)
        return Vec3(0);
    // A local offset turns with the followed object; otherwise it keeps its direction in the
    // world.
    return transform->Position() + (localOffset ? transform->Rotation() * offset : offset);
}

bool CameraController3D::hasTransformAnchors() const {
    return std::ranges::any_of(transformAnchors, [](const TransformAnchor& entry) { return bool(entry.transform); });
}

float CameraController3D::highestAnchorDistance() const {
    // Measured to the objects themselves, without their offsets, and 0 when nothing is followed.
    float highest = 0;
    for (const TransformAnchor& entry : transformAnchors)
        if (entry.transform)
            highest = std::max(highest, glm::distance(_barycenter, entry.transform->Position()));
    return highest;
}

float CameraController3D::zenithLerp() const {
    const float top = _xEulerRotation.maxLimit;
    // A limit of 0 would divide by zero. With a limit of 80, a tilt of 20 gives 0.25, and a
    // negative tilt gives 0.
    return top == 0 ? 0 : std::clamp(_xEulerRotation.Value() / top, 0.f, 1.f);
}

void CameraController3D::AddTransformAnchor(Engine::Ref<Engine::SceneObject> node) {
    const bool known = std::ranges::any_of(
        transformAnchors, [&](const TransformAnchor& entry) { return entry.transform && entry.transform == node; });
    if (!known)
        transformAnchors.emplace_back(node, 1.f);
}

void CameraController3D::RemoveTransformAnchor(Engine::Ref<Engine::SceneObject> node) {
    // An entry whose object is gone never matches, so a null node removes nothing.
    const auto found = std::ranges::find_if(
        transformAnchors, [&](const TransformAnchor& entry) { return entry.transform && entry.transform == node; });
    if (found != transformAnchors.end())
        transformAnchors.erase(found);
}

void CameraController3D::SetYEulerRotation(float value) {
    // Takes at most one turn off or on: -30 becomes 330 and 370 becomes 10, while 360 stays as it
    // is.
    if (value < 0)
        value += 360;
    else if (value > 360)
        value -= 360;
    _yEulerRotation = value;
}

void CameraController3D::OffsetXEulerRotation(float delta) {
    _xEulerRotation.SetValue(_xEulerRotation.Value() + delta);
    // In focus a tilt below zero is brought back to level.
    if (focus() && _xEulerRotation.Value() < 0)
        _xEulerRotation.SetValue(0);
}

void CameraController3D::SetAnchorXRot(float xRotation) {
    anchor->SetLocalEulerAngles({xRotation, 0, 0});
}

void CameraController3D::SetCameraLocalZPos(float distance) {
    // The camera looks along its positive z, so it is set back on the negative side; a distance
    // below zero counts as zero.
    _camera->Owner().SetLocalPosition({0, 0, -std::max(distance, 0.f)});
}

// By the weights: an entry weighing more pulls the centre towards it. Weights that add up to nothing give the plain
// mean.
void CameraController3D::GetBarycenter() {
    // With nothing to follow, the last centre stays in place, and the count below cannot be zero.
    if (!hasTransformAnchors())
        return;
    Vec3 weighted(0), plain(0);
    float weights = 0;
    int count = 0;
    for (const TransformAnchor& entry : transformAnchors) {
        if (!entry.transform)
            continue;
        weighted += entry.GetAnchorPosition() * entry.weight;
        plain += entry.GetAnchorPosition();
        weights += entry.weight;
        ++count;
    }
    // Objects at x = 0 with weight 1 and at x = 10 with weight 3 give 30 / 4 = 7.5, where the
    // plain mean would be 5.
    _barycenter = weights != 0 ? weighted / weights : plain / float(count);
}

float CameraController3D::GetCameraDistance() {
    const float top = _xEulerRotation.maxLimit;
    const float blend =
        std::clamp(zenithDistanceLerpCurve.Evaluate(top == 0 ? 0 : _xEulerRotation.Value() / top), 0.f, 1.f);
    // The tilt chooses between the two distances: 10 and 20 with a blend of 0.5 give 15.
    float distance = Base::Lerp(defaultCameraDistance, zenithDistance, blend);

    Engine::SceneObject& eye = _camera->Owner();
    if (focus()) {
        // The conjugate of a unit quaternion is its inverse, so this turns world offsets into the
        // camera's axes: x and y across the picture, z in depth.
        const Engine::Quat turn = glm::conjugate(eye.Rotation());
        const float slope = std::tan(glm::radians(_camera->fieldOfView) / 2);
        const float aspect = _camera->Aspect();
        for (const TransformAnchor& entry : transformAnchors) {
            if (!entry.transform)
                continue;
            const Vec3 local = turn * (entry.transform->Position() - _barycenter);
            // The distance at which the object, mirrored about the centre, fits the picture with
            // the extra margin. With a field of view of 90 the slope is 1, so a y of 3 and a
            // margin of 2 need (6 + 2) * 0.5 = 4.
            const float vertical = (2 * std::abs(local.y) + focusCameraDistanceOffset) * 0.5f / slope;
            const float horizontal = (2 * std::abs(local.x) + focusCameraDistanceOffset) / aspect * 0.5f / slope;
            // Depth counts as well: an object 1 nearer to the camera than the centre has a z of -1
            // and turns a need of 4 into 5. The farthest need of all the objects wins.
            distance = std::max(distance, std::max(vertical, horizontal) - local.z);
        }
    }

    // The sphere is swept from the anchor backwards along the view, as far as the camera would
    // like to sit, and its radius keeps the camera clear of the surface it meets.
    const auto hit = Engine::Physics::SphereCast(anchor->Position(), environmentSpacing, -eye.Forward(), distance,
                                                 environmentLayerMask);
    // Kept for LerpBehaviour, which decides by it whether the camera may close in without damping.
    wallHit = hit.has_value();
    if (!hit)
        return distance;
    // Scenery among the followed objects does not pull the camera in.
    if (focus() && hit->distance <= highestAnchorDistance() && currentXEulerRotation >= 0)
        return distance;
    return hit->distance;
}

void CameraController3D::LateUpdate() {
    // Unscaled time, so the camera keeps moving while the game's time is slowed or stopped.
    deltaTime = Engine::Time::UnscaledDelta();
    // Comes first, because the distance and the framing are measured from this centre.
    GetBarycenter();
    LerpBehaviour();
}

void CameraController3D::LerpBehaviour() {
    currentPosition = EnhancedMath::Damp(currentPosition, GetWorldPosition(), positionLerpRate, deltaTime);
    Owner().SetPosition(currentPosition);
    currentAnchorOffset = EnhancedMath::Damp(currentAnchorOffset, anchorOffset, positionLerpRate, deltaTime);
    anchor->SetLocalPosition(currentAnchorOffset);
    currentFOV = EnhancedMath::Damp(currentFOV, float(focus() ? focusFOV : defaultFOV), fovLerpRate, deltaTime);
    // Written before the distance is worked out, since the framing reads the field of view from
    // the camera.
    _camera->fieldOfView = currentFOV;

    const float goal = GetCameraDistance();
    // Scenery closer than the camera pulls it in within the same frame, so it does not linger
    // behind a wall: from 10 with a hit at 6 it goes straight to 6. Once the way is free, it eases
    // back out.
    if (wallHit && goal < currentCameraDistance)
        currentCameraDistance = goal;
    else
        currentCameraDistance = EnhancedMath::Damp(currentCameraDistance, goal, distanceLerpRate, deltaTime);
    SetCameraLocalZPos(currentCameraDistance);

    currentYRotation = EnhancedMath::Damp(currentYRotation, yRotation(), yRotationLerpRate, deltaTime);
    Owner().SetRotation(currentYRotation);
    currentXEulerRotation =
        EnhancedMath::Damp(currentXEulerRotation, _xEulerRotation.Value(), xRotationLerpRate, deltaTime);
    SetAnchorXRot(currentXEulerRotation);
}

// The distance comes last, so that the framing of the followed objects sees the rig's final turn.
void CameraController3D::ForceBehaviour() {
    // The current values are set along with the objects, so that the next damped update carries on
    // from here and does not slide in from the old pose.
    currentPosition = GetWorldPosition();
    Owner().SetPosition(currentPosition);
    currentAnchorOffset = anchorOffset;
    anchor->SetLocalPosition(currentAnchorOffset);
    currentFOV = float(focus() ? focusFOV : defaultFOV);
    _camera->fieldOfView = currentFOV;
    currentYRotation = yRotation();
    Owner().SetRotation(currentYRotation);
    currentXEulerRotation = _xEulerRotation.Value();
    SetAnchorXRot(currentXEulerRotation);
    currentCameraDistance = GetCameraDistance();
    SetCameraLocalZPos(currentCameraDistance);
}

}  // namespace Hollowpine
