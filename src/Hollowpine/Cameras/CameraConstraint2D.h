#pragma once

#include "Base/Curve.h"
#include "Hollowpine/Core/EnhancedBehaviour.h"
#include "Hollowpine/Maths/EnhancedMath.h"

#include <array>

namespace Hollowpine {

class BezierCurve;
class CameraController2D;
class EditablePolygonCollider;

// What a 2D camera controller passes its point through: given the point its virtual camera proposes, the point the
// camera should take instead. The controller blends it in and out along the two curves.
class CameraConstraint2D : public EnhancedBehaviour {
public:
    const Base::Curve& blendInCurve() const { return _blendInCurve; }
    void SetBlendInCurve(Base::Curve value) { _blendInCurve = std::move(value); }
    const Base::Curve& blendOutCurve() const { return _blendOutCurve; }
    void SetBlendOutCurve(Base::Curve value) { _blendOutCurve = std::move(value); }

    virtual Base::Vec3 GetConstraintPosition(CameraController2D& controller);

protected:
    // A controller has made this constraint its own; it has already asked for the first blended point.
    virtual void ControllerAssigned(CameraController2D& /*controller*/) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void ConstraintSet(CameraController2D& controller, CameraConstraint2D& constraint);

    Base::Curve _blendInCurve = EnhancedMath::EaseIn();
    Base::Curve _blendOutCurve = EnhancedMath::EaseOut();

    DESCRIBE(CameraConstraint2D, EnhancedBehaviour, _blendInCurve, _blendOutCurve)
};

// Keeps the corners of the camera's view out of the solid part of a flat shape: a frame with a hole keeps the view
// within the hole. The answer moves with the controller's point and is pulled towards the corrected point over time.
class CameraConfiner2D : public CameraConstraint2D {
public:
    // Each corner pushed onto the nearest edge, or brought back along its way to the camera's point.
    enum class SnapMethod { PushOut, Cast };

    // Found on this object on first use.
    EditablePolygonCollider& shape();
    void SetShape(Engine::Ref<EditablePolygonCollider> value) { _shape = value; }

    Base::Vec3 GetConstraintPosition(CameraController2D& controller) override;
    Base::Vec2 targetPoint() const { return _targetPoint; }
    const EnhancedMath::Corners& cameraCorners() const { return _cameraCorners; }

    SnapMethod snapMethod = SnapMethod::PushOut;
    float snapStrength = 4;

protected:
    void ControllerAssigned(CameraController2D& controller) override;

private:
    void GetCameraCorners(CameraController2D& controller);
    Base::Vec3 PushOutMethod(CameraController2D& controller);
    Base::Vec3 CastMethod(CameraController2D& controller);
    Base::Vec3 SnappedPoint(CameraController2D& controller);

    Engine::OptionalRef<EditablePolygonCollider> _shape;
    Base::Vec2 _targetPoint{0};
    float previousTime = 0;
    EnhancedMath::Corners _cameraCorners{};
    std::array<Base::Vec2, 4> cameraVectors{};
    Base::Vec2 previousTargetPoint{0};
    Base::Vec2 previousControllerVirtualTargetPoint{0};

    DESCRIBE(CameraConfiner2D, CameraConstraint2D, _shape, snapMethod, snapStrength, targetPoint)
};

// Keeps the camera on a path: at its nearest point, or where the path crosses the camera's vertical line.
class CameraPath2D : public CameraConstraint2D {
public:
    // The nearest point of the path to the camera's point on the plane, or the path's first crossing of x = camera x,
    // at any depth.
    enum class CurveMode { Flat, Unconstrained };

    // Found on this object on first use.
    BezierCurve& curve();
    void SetCurve(Engine::Ref<BezierCurve> value) { _curve = value; }
    CurveMode curveMode() const { return _curveMode; }

    Base::Vec3 GetConstraintPosition(CameraController2D& controller) override;
    Base::Vec3 targetPoint() const { return _targetPoint; }

    float snapStrength = 4;

protected:
    void ControllerAssigned(CameraController2D& controller) override;

private:
    Engine::OptionalRef<BezierCurve> _curve;
    CurveMode _curveMode = CurveMode::Flat;
    Base::Vec3 _targetPoint{0};
    Base::Vec3 previousTargetPoint{0};
    Base::Vec3 previousControllerVirtualTargetPoint{0};
    float previousTime = 0;

    DESCRIBE(CameraPath2D, CameraConstraint2D, _curve, _curveMode, snapStrength, targetPoint)
};

}  // namespace Hollowpine
