#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"
#include "Hollowpine/Maths/Ranges.h"

namespace Hollowpine {

// A third-person rig that orbits a point: a fixed one, or the weighted centre of the objects it follows, all of which
// it keeps in view. It pulls the camera in when scenery stands between it and the point, and eases every value
// towards its goal on unscaled time, so a paused game does not stop it. Three nodes: this one (the pivot, at the
// point, turned by the yaw), `anchor` below it (tilted by the pitch), and the camera below that, behind it. Other code
// sets the yaw and the pitch.
class CameraController3D : public Engine::Behaviour {
public:
    struct TransformAnchor {
        Engine::OptionalRef<Engine::SceneObject> transform;
        Engine::Vec3 offset{0};
        bool localOffset = false;  // the offset turns with the object
        float weight = 1;

        TransformAnchor() = default;
        TransformAnchor(Engine::Ref<Engine::SceneObject> transform, float weight)
            : transform(transform), weight(weight) {}
        TransformAnchor(Engine::Ref<Engine::SceneObject> transform, Engine::Vec3 offset, bool localOffset, float weight)
            : transform(transform), offset(offset), localOffset(localOffset), weight(weight) {}

        Engine::Vec3 GetAnchorPosition() const;

        DESCRIBE_RECORD(TransformAnchor, transform, offset, localOffset, weight)
    };

    void ForceBehaviour();
    Engine::Vec3 GetWorldPosition() const { return hasTransformAnchors() ? _barycenter : _worldAnchor; }
    float GetCameraDistance();
    void SetWorldAnchor(Engine::Vec3 position) { _worldAnchor = position; }
    void AddTransformAnchor(Engine::Ref<Engine::SceneObject> node);
    void RemoveTransformAnchor(Engine::Ref<Engine::SceneObject> node);
    void SetYEulerRotation(float value);
    void OffsetYEulerRotation(float delta) { SetYEulerRotation(_yEulerRotation + delta); }
    void SetXEulerRotation(float value) { _xEulerRotation.SetValue(value); }
    void OffsetXEulerRotation(float delta);
    void SetAnchorXRot(float xRotation);
    void SetCameraLocalZPos(float distance);

    Engine::Camera& camera() const { return *_camera; }
    Engine::Vec3 barycenter() const { return _barycenter; }
    Engine::Vec3 worldAnchor() const { return _worldAnchor; }
    float xEulerRotation() const { return _xEulerRotation.Value(); }
    float yEulerRotation() const { return _yEulerRotation; }
    bool xRotationReversed() const { return _xRotationReversed; }
    bool yRotationReversed() const { return _yRotationReversed; }
    float CurrentCameraDistance() const { return currentCameraDistance; }
    float CurrentFOV() const { return currentFOV; }
    bool WallHit() const { return wallHit; }

    bool hasTransformAnchors() const;
    int transformAnchorsCount() const { return int(transformAnchors.size()); }
    bool focus() const { return transformAnchors.size() > 1; }
    float highestAnchorDistance() const;
    Engine::Quat yRotation() const { return Base::AngleAxis(_yEulerRotation, Base::kUp); }
    float zenithLerp() const;

    Engine::Ref<Engine::SceneObject> anchor;
    std::vector<TransformAnchor> transformAnchors;
    Engine::Vec3 anchorOffset{0};
    float positionLerpRate = 8;
    int defaultFOV = 45;
    int focusFOV = 40;
    float fovLerpRate = 4;
    float defaultCameraDistance = 8;
    float zenithDistance = 12;
    Base::Curve zenithDistanceLerpCurve = Base::Curve::Linear(0, 0, 1, 1);
    float focusCameraDistanceOffset = 2;
    float distanceLerpRate = 8;
    int environmentLayerMask = 0;
    float environmentSpacing = 0.1f;
    float xRotationLerpRate = 8;
    float yRotationLerpRate = 8;

protected:
    void OnCreate() override { ForceBehaviour(); }
    void LateUpdate() override;

private:
    void GetBarycenter();
    void LerpBehaviour();

    Engine::Ref<Engine::Camera> _camera;
    Engine::Vec3 _barycenter{0};
    Engine::Vec3 _worldAnchor{0};
    RangedFloat _xEulerRotation{10, -90, 90};
    bool _xRotationReversed = false;
    float _yEulerRotation = 0;
    bool _yRotationReversed = false;

    float deltaTime = 0;
    Engine::Vec3 currentPosition{0};
    Engine::Vec3 currentAnchorOffset{0};
    float currentCameraDistance = 0;
    bool wallHit = false;
    float currentXEulerRotation = 0;
    Engine::Quat currentYRotation{1, 0, 0, 0};
    float currentFOV = 0;

    DESCRIBE(CameraController3D, Engine::Behaviour, anchor, _camera, transformAnchors, _worldAnchor, anchorOffset,
             positionLerpRate, defaultFOV, focusFOV, fovLerpRate, defaultCameraDistance, zenithDistance,
             zenithDistanceLerpCurve, focusCameraDistanceOffset, distanceLerpRate, environmentLayerMask,
             environmentSpacing, _xEulerRotation, xRotationLerpRate, _xRotationReversed, _yEulerRotation,
             yRotationLerpRate, _yRotationReversed)
};

}  // namespace Hollowpine
