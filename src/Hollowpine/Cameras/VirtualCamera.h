#pragma once

#include "Base/Curve.h"
#include "Hollowpine/Core/EnhancedBehaviour.h"
#include "Hollowpine/Maths/EnhancedMath.h"

namespace Hollowpine {

class CameraController2D;

// Proposes where a 2D camera controller puts its camera: an anchor whose x and y are the camera's position and whose
// z is minus its distance to the plane z = 0 of the scene, a field of view, and the curve of the blend towards it.
// The controller follows the camera of the highest priority among those it lists.
class VirtualCamera : public EnhancedBehaviour {
public:
    // How a camera finds its distance: given as it is, or from the width or the height it should see.
    enum class DistanceCalculation { Simple, FrustumWidth, FrustumHeight };

    const Base::Curve& blendCurve() const { return _blendCurve; }
    void SetBlendCurve(Base::Curve value) { _blendCurve = std::move(value); }
    int priority() const { return _priority; }
    void SetPriority(int value) { _priority = value; }
    int FOV() const { return _FOV; }
    void SetFOV(int value) { _FOV = value; }
    // The aspect assumed while no controller has chosen the camera. Each side at least 1.
    Base::Vec2 ratioPreview() const { return _ratioPreview; }
    void SetRatioPreview(Base::Vec2 value);

    virtual Base::Vec3 GetControllerAnchor(CameraController2D& controller);

    DistanceCalculation distanceCalculation = DistanceCalculation::FrustumWidth;

protected:
    // A controller has chosen this camera, or dropped it from its list.
    virtual void VirtualCameraSet(CameraController2D& /*controller*/) {}
    virtual void VirtualCameraRemoved() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { SetRatioPreview(_ratioPreview); }

    int _priority = 0;

private:
    void CameraSet(CameraController2D& controller, VirtualCamera& virtualCamera);
    void CameraRemoved(CameraController2D& controller, VirtualCamera& virtualCamera);

    Base::Curve _blendCurve = EnhancedMath::EaseIn();
    int _FOV = 40;
    Base::Vec2 _ratioPreview{16, 9};

    DESCRIBE(VirtualCamera, EnhancedBehaviour, _blendCurve, _priority, _FOV, _ratioPreview, distanceCalculation)
};

// A camera that stands still at its own position.
class FixedVirtualCamera2D : public VirtualCamera {
public:
    FixedVirtualCamera2D() { _priority = 1; }

    Base::Vec3 GetControllerAnchor(CameraController2D& controller) override;

    float cameraDistance = 32;
    float frustumWidth = 40;
    float frustumHeight = 20;

    DESCRIBE(FixedVirtualCamera2D, VirtualCamera, cameraDistance, frustumWidth, frustumHeight)
};

}  // namespace Hollowpine
