/*
 * Moves a camera in two stages: the chosen virtual camera gives the virtual target point, and the
 * active constraint, if there is one, turns that into the constraint target point, where the
 * object is placed. Each stage has its own coroutine for blending, which writes the stage's point
 * while it runs; LateUpdate fills in the points no blend is writing and then places the object.
 * The Cancel methods stop a blend and put its point on the final value at once. Events are raised
 * after the controller's own state has changed.
 */
#include "Hollowpine/Cameras/CameraController2D.h"

#include "Base/Maths.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "Hollowpine/Cameras/CameraConstraint2D.h"
#include "Hollowpine/Cameras/VirtualCamera.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Extensions/CameraExtensions.h"

#include <algorithm>

namespace Hollowpine {

REGISTER(CameraController2D)

using Base::Vec3;

namespace {

// The events are static and belong to no controller, so their listeners are dropped here at
// shutdown.
void ClearEvents() {
    Camera2DEvents::OnVirtualCameraAdded.Clear();
    Camera2DEvents::OnVirtualCameraRemoved.Clear();
    Camera2DEvents::OnVirtualCameraSet.Clear();
    Camera2DEvents::OnCameraConstraint2DSet.Clear();
    Camera2DEvents::OnCameraConstraint2DRemoved.Clear();
}

}  // namespace

AT_STARTUP(Engine::Runtime::onShutdown.Add(&ClearEvents));

Engine::Camera& CameraController2D::camera() {
    if (!_camera)
        _camera = Owner().Get<Engine::Camera>();
    return *_camera;
}

Base::Vec2 CameraController2D::frustum() {
    return GetFrustumSizeAtDistance(camera(), std::abs(Position().z));
}

void CameraController2D::AddVirtualCamera(Engine::Ref<VirtualCamera> virtualCamera) {
    if (std::ranges::find(_virtualCameras, virtualCamera) != _virtualCameras.end())
        return;
    _virtualCameras.emplace_back(virtualCamera);
    // The choice is made before the event, so listeners already see the camera that results from
    // the addition.
    GetCurrentVirtualCamera();
    if (virtualCamera)
        Camera2DEvents::OnVirtualCameraAdded.Raise(*this, *virtualCamera);
}

void CameraController2D::RemoveVirtualCamera(Engine::Ref<VirtualCamera> virtualCamera) {
    const auto found = std::ranges::find(_virtualCameras, virtualCamera);
    if (found == _virtualCameras.end())
        return;
    _virtualCameras.erase(found);
    // Comes before the new choice, which clears the current camera. Here it can still be set, and
    // then a running blend ends on its anchor and not halfway.
    if (_virtualCameras.empty())
        CancelVirtualTargetPointBlend();
    GetCurrentVirtualCamera();
    if (virtualCamera)
        Camera2DEvents::OnVirtualCameraRemoved.Raise(*this, *virtualCamera);
}

// The first of the highest priority, in the order of the list; a negative priority is never chosen.
void CameraController2D::GetCurrentVirtualCamera() {
    VirtualCamera* chosen = nullptr;
    for (const auto& entry : _virtualCameras) {
        // The strict comparison keeps the earlier of two equals: priorities -1, 2, 5, 5 choose the
        // first 5.
        if (entry && entry->priority() > -1 && (!chosen || entry->priority() > chosen->priority()))
            chosen = entry.Get();
    }
    if (!chosen) {
        _currentVirtualCamera = nullptr;
        return;
    }
    // An unchanged choice leaves a running blend alone, so adding a camera of lower priority does
    // not restart it.
    if (_currentVirtualCamera == chosen)
        return;
    // Set before the coroutine starts, because its first lines read the current camera's curve.
    _currentVirtualCamera = chosen;
    StopAndStartCoroutine(this, blendCoroutine, CoBlendVirtualTargetPoint());
    Camera2DEvents::OnVirtualCameraSet.Raise(*this, *chosen);
}

void CameraController2D::CancelVirtualTargetPointBlend() {
    DestroyCoroutine(this, blendCoroutine);
    if (!_currentVirtualCamera)
        return;
    _virtualTargetPoint = _currentVirtualCamera->GetControllerAnchor(*this);
    camera().fieldOfView = float(_currentVirtualCamera->FOV());
    SnapToTargetPoint();
}

// The anchor is read again at every step, so that the blend follows a camera that moves. A camera freed on the way
// ends the blend where it stands.
Engine::Routine CameraController2D::CoBlendVirtualTargetPoint() {
    // Fixed for the whole blend. When another camera is chosen halfway, the new blend starts from
    // the point reached so far, so the point does not jump.
    const Vec3 start = _virtualTargetPoint;
    const float duration = _currentVirtualCamera->blendCurve().Duration();
    float t = 0;
    while (true) {
        if (!_currentVirtualCamera) {
            DestroyCoroutine(this, blendCoroutine);
            co_return;
        }
        // Tested before the step, so a curve of zero duration goes to the anchor at once. With a
        // duration of 0.5 and frames of 0.2, three steps reach 0.6 and the fourth ends the blend.
        if (t >= duration) {
            CancelVirtualTargetPointBlend();
            co_return;
        }
        t += Engine::Time::Delta();
        VirtualCamera& target = *_currentVirtualCamera;
        // Clamped, so that a curve that overshoots does not carry the point beyond the anchor.
        const float k = std::clamp(target.blendCurve().Evaluate(t), 0.f, 1.f);
        _virtualTargetPoint = Base::Lerp(start, target.GetControllerAnchor(*this), k);
        camera().fieldOfView = Base::Lerp(camera().fieldOfView, float(target.FOV()), k);
        co_await NextFrame();
    }
}

void CameraController2D::SetConstraint(Engine::Ref<CameraConstraint2D> value) {
    if (!value || (constraint == value && !blendOutConstraint))
        return;
    constraint = value;
    StopAndStartCoroutine(this, constraintBlendCoroutine, CoBlendConstraintTargetPoint(false));
    Camera2DEvents::OnCameraConstraint2DSet.Raise(*this, *value);
}

void CameraController2D::RemoveConstraint(Engine::Ref<CameraConstraint2D> value) {
    if (value && constraint == value)
        RemoveConstraint();
}

void CameraController2D::RemoveConstraint() {
    if (!constraint)
        return;
    // Kept for the event: a blend-out of zero duration ends within its first step, which clears
    // `constraint` before the event is raised.
    const Engine::Ref<CameraConstraint2D> removed = constraint;
    StopAndStartCoroutine(this, constraintBlendCoroutine, CoBlendConstraintTargetPoint(true));
    Camera2DEvents::OnCameraConstraint2DRemoved.Raise(*this, *removed);
}

void CameraController2D::CancelConstraintTargetPointBlendIn() {
    DestroyCoroutine(this, constraintBlendCoroutine);
    if (!constraint)
        return;
    _constraintTargetPoint = constraint->GetConstraintPosition(*this);
    SnapToTargetPoint();
}

void CameraController2D::CancelConstraintTargetPointBlendOut() {
    DestroyCoroutine(this, constraintBlendCoroutine);
    blendOutConstraint = false;
    // The point goes back to the virtual one before the constraint is let go, which matches what
    // LateUpdate does without a constraint.
    _constraintTargetPoint = _virtualTargetPoint;
    constraint = nullptr;
    SnapToTargetPoint();
}

const Base::Curve& CameraController2D::ConstraintCurve(bool out) const {
    // Needs a live constraint. The coroutine's callers make sure of one before it starts, and its
    // loop checks again at every step.
    return out ? constraint->blendOutCurve() : constraint->blendInCurve();
}

// In, towards the constraint's point, or out, back from it. A constraint freed on the way ends the blend where the
// point stands; the next update goes on without it.
Engine::Routine CameraController2D::CoBlendConstraintTargetPoint(bool out) {
    const float duration = ConstraintCurve(out).Duration();
    blendOutConstraint = blendOutConstraint || out;
    float t = 0;
    while (true) {
        if (!constraint) {
            DestroyCoroutine(this, constraintBlendCoroutine);
            blendOutConstraint = false;
            co_return;
        }
        if (t >= duration) {
            if (out)
                CancelConstraintTargetPointBlendOut();
            else
                CancelConstraintTargetPointBlendIn();
            co_return;
        }
        t += Engine::Time::Delta();
        const float k = std::clamp(ConstraintCurve(out).Evaluate(t), 0.f, 1.f);
        // Both ends are read anew at each step. One formula serves both directions: with the
        // virtual point at x = 0 and the constraint's at 10, a k of 0.25 gives 2.5, so the
        // blend-out curve has to fall towards 0 to lead back.
        _constraintTargetPoint = Base::Lerp(_virtualTargetPoint, constraint->GetConstraintPosition(*this), k);
        co_await NextFrame();
    }
}

// A blend that was stopped with the object (which leaves its handle behind) no longer holds the point.
void CameraController2D::LateUpdate() {
    // The virtual point is brought up to date first, because constraints read it from the
    // controller to work out their own.
    if (!blendCoroutine.IsRunning() && _currentVirtualCamera)
        _virtualTargetPoint = _currentVirtualCamera->GetControllerAnchor(*this);
    if (constraint) {
        // A running blend has already written this point, and writing it here would undo the
        // blend.
        if (!constraintBlendCoroutine.IsRunning())
            _constraintTargetPoint = constraint->GetConstraintPosition(*this);
    } else {
        _constraintTargetPoint = _virtualTargetPoint;
    }
    SnapToTargetPoint();
}

// At Start, when every virtual camera listens. The camera starts on the chosen camera's anchor, with no blend.
void CameraController2D::Start() {
    // Choosing a camera starts a blend, which the next call ends at once on the anchor.
    GetCurrentVirtualCamera();
    CancelVirtualTargetPointBlend();
    // Without a virtual camera the object's own position serves as the target, so an unconstrained
    // camera stays where it was placed.
    if (!_currentVirtualCamera)
        _virtualTargetPoint = Position();
}

}  // namespace Hollowpine
