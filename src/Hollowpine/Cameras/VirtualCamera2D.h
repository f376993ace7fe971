#pragma once

#include "Hollowpine/Cameras/VirtualCamera.h"

#include <vector>

namespace Hollowpine {

// A virtual camera that frames moving objects on the plane z = 0. One object it follows within a drag frame, running
// ahead of it in the direction it moves; several it keeps in view, pulling back as they spread apart. It moves its
// own object to the point it frames, after every update of the frame.
class VirtualCamera2D : public VirtualCamera {
public:
    // Where ResetTargetPointOffset puts the framed point in the drag frame.
    enum class SnapAlign {
        Center,
        Vertical,
        Horizontal,
        Left,
        Right,
        Top,
        Bottom,
        BottomLeft,
        MiddleLeft,
        TopLeft,
        MiddleTop,
        TopRight,
        MiddleRight,
        BottomRight,
        MiddleBottom
    };

    Base::Vec3 GetControllerAnchor(CameraController2D& controller) override;

    // A missing object is left out; one already followed is followed twice.
    void AddTransformAnchor(Engine::Ref<Engine::SceneObject> transform);
    void RemoveTransformAnchor(Engine::Ref<Engine::SceneObject> transform);
    // Moves the drag frame so that the framed point stands where `boxAnchor` says; the target point stays.
    void ResetTargetPointOffset(SnapAlign boxAnchor);
    // Moves the target point to the framed point plus `offset`, and the drag frame not at all.
    void ResetTargetPoint(Base::Vec2 offset = Base::Vec2(0));
    void ApplyTargetPosition();
    // Keeps nothing: the framed point is read afresh at every update.
    void Cache() {}

    // The settings, each kept within its rule by its setter. Data writes the fields as they are.
    void SetDefaultCameraDistance(float value) { _defaultCameraDistance = std::min(value, _maxCameraDistance); }
    void SetDefaultFrustumWidth(float value) { _defaultFrustumWidth = std::min(value, _maxFrustumWidth); }
    void SetDefaultFrustumHeight(float value) { _defaultFrustumHeight = std::min(value, _maxFrustumHeight); }
    void SetMaxCameraDistance(float value) { _maxCameraDistance = std::max(value, _defaultCameraDistance); }
    void SetMaxFrustumWidth(float value) { _maxFrustumWidth = std::max(value, _defaultFrustumWidth); }
    void SetMaxFrustumHeight(float value) { _maxFrustumHeight = std::max(value, _defaultFrustumHeight); }
    void SetFollowLerpRate(float value) { _followLerpRate = std::max(value, 0.f); }
    void SetAnchorLimits(Base::Vec2 value) { _anchorLimits = glm::clamp(value, 0.f, 1.f); }
    void SetDragFrame(Base::Vec2 value) { _dragFrame = glm::max(value, 0.f); }
    void SetAnchorsMinFrame(Base::Vec2 value) { _anchorsMinFrame = glm::min(glm::max(value, 0.f), _anchorsMaxFrame); }
    void SetAnchorsMaxFrame(Base::Vec2 value) { _anchorsMaxFrame = glm::max(value, _anchorsMinFrame); }
    void SetAnchorsEdgeOffset(Base::Vec2 value) { _anchorsEdgeOffset = glm::max(value, 0.f); }

    const std::vector<Engine::OptionalRef<Engine::SceneObject>>& transformAnchors() const { return _transformAnchors; }
    float defaultCameraDistance() const { return _defaultCameraDistance; }
    float defaultFrustumWidth() const { return _defaultFrustumWidth; }
    float defaultFrustumHeight() const { return _defaultFrustumHeight; }
    float maxCameraDistance() const { return _maxCameraDistance; }
    float maxFrustumWidth() const { return _maxFrustumWidth; }
    float maxFrustumHeight() const { return _maxFrustumHeight; }
    float followLerpRate() const { return _followLerpRate; }
    Base::Vec2 anchorLimits() const { return _anchorLimits; }
    Base::Vec2 dragFrame() const { return _dragFrame; }
    Base::Vec2 anchorsMinFrame() const { return _anchorsMinFrame; }
    Base::Vec2 anchorsMaxFrame() const { return _anchorsMaxFrame; }
    Base::Vec2 anchorsEdgeOffset() const { return _anchorsEdgeOffset; }

    bool hasTransformAnchors() const { return !_transformAnchors.empty(); }
    bool soloMode() const { return _transformAnchors.size() < 2; }
    // What the camera sees at its present distance.
    Base::Vec2 targetFrustum() const;
    Base::Vec2 anchorsEdgeOffsetFrame() const { return AnchorsEdgeFrame(targetFrustum()); }
    Base::Vec2 anchorWorldLimits() const { return targetFrustum() * _anchorLimits; }
    Base::Vec2 AnchorsEdgeFrame(Base::Vec2 referenceFrame) const;

    Base::Vec2 barycenter() const { return _barycenter; }
    Base::Vec2 targetPoint() const { return _targetPoint; }
    Base::Vec2 targetPointOffset() const { return _targetPointOffset; }
    Base::Vec2 currentTargetPoint() const { return _currentTargetPoint; }
    float currentCameraDistance() const { return _currentCameraDistance; }
    float anchorsSpacingLerp() const { return _anchorsSpacingLerp; }
    float aspect() const { return _aspect; }

    bool followLerpEnabled = true;
    float dragFactor = 1;
    float zoomLerpRate = 8;

protected:
    void VirtualCameraSet(CameraController2D& controller) override { currentCameraController = &controller; }
    void VirtualCameraRemoved() override { currentCameraController = nullptr; }

    void OnCreate() override;
    void LateUpdate() override;

private:
    Base::Vec2 OwnPoint() const;
    Base::Vec2 GetBarycenterPosition() const;
    void GetAnchorsSpacing();
    void DragTargetPoint();
    void GetCameraDistance();
    void LerpCurrentTargetPoint();

    std::vector<Engine::OptionalRef<Engine::SceneObject>> _transformAnchors;
    float _defaultCameraDistance = 24;
    float _defaultFrustumWidth = 32;
    float _defaultFrustumHeight = 18;
    float _followLerpRate = 8;
    Base::Vec2 _anchorLimits{0.333f, 0.333f};
    Base::Vec2 _dragFrame{2, 4};
    float _maxCameraDistance = 32;
    float _maxFrustumWidth = 42;
    float _maxFrustumHeight = 24;
    Base::Vec2 _anchorsMinFrame{16, 9};
    Base::Vec2 _anchorsMaxFrame{32, 18};
    Base::Vec2 _anchorsEdgeOffset{2, 2};

    float _anchorsSpacingLerp = 0;
    float deltaTime = 0;
    Base::Vec2 _barycenter{0};
    Base::Vec2 _targetPoint{0};
    Base::Vec2 _targetPointOffset{0};
    Base::Vec2 _currentTargetPoint{0};
    float _currentCameraDistance = 0;
    float defaultDistance = 0;
    float maxDistance = 0;
    float _aspect = 16.f / 9;
    Base::Vec2 anchorsMinPos{0};
    Base::Vec2 anchorsMaxPos{0};
    Engine::OptionalRef<CameraController2D> currentCameraController;

    DESCRIBE(VirtualCamera2D, VirtualCamera, _transformAnchors, _defaultCameraDistance, _defaultFrustumWidth,
             _defaultFrustumHeight, _followLerpRate, followLerpEnabled, _anchorLimits, _dragFrame, dragFactor,
             _maxCameraDistance, _maxFrustumWidth, _maxFrustumHeight, zoomLerpRate, _anchorsMinFrame, _anchorsMaxFrame,
             _anchorsEdgeOffset, barycenter, targetPoint, currentTargetPoint, currentCameraDistance, anchorsSpacingLerp)
};

}  // namespace Hollowpine
