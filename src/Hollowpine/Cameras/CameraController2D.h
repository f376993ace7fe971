#pragma once

#include "Base/Curve.h"
#include "Base/Event.h"
#include "Hollowpine/Core/EnhancedBehaviour.h"

#include <vector>

namespace Hollowpine {

class CameraConstraint2D;
class VirtualCamera;

// Drives the perspective camera on its object, for a game played on the plane z = 0. It follows the virtual camera of
// the highest priority among those it lists, blending to a newly chosen one along that camera's curve, and may pass
// the point through a constraint that it blends in and out along the constraint's curves. It moves its own object,
// not its turn, after every update of the frame.
class CameraController2D : public EnhancedBehaviour {
public:
    CameraController2D() { updateOrder = 1; }

    // Found on the controller's object on first use.
    Engine::Camera& camera();
    const std::vector<Engine::OptionalRef<VirtualCamera>>& virtualCameras() const { return _virtualCameras; }
    Engine::Ref<VirtualCamera> currentVirtualCamera() const { return _currentVirtualCamera; }
    Engine::Ref<CameraConstraint2D> activeConstraint() const { return constraint; }
    // The point the virtual camera proposes; during a blend, the blended one.
    Base::Vec3 virtualTargetPoint() const { return _virtualTargetPoint; }
    // Where the camera goes: the virtual target point after the constraint.
    Base::Vec3 constraintTargetPoint() const { return _constraintTargetPoint; }
    bool isBlending() const { return blendCoroutine.IsRunning(); }
    bool isBlendingConstraint() const { return constraintBlendCoroutine.IsRunning(); }
    bool isBlendingOutConstraint() const { return blendOutConstraint; }
    // What the camera sees at its present distance from the plane.
    Base::Vec2 frustum();

    // A camera already listed is not listed twice.
    void AddVirtualCamera(Engine::Ref<VirtualCamera> virtualCamera);
    void RemoveVirtualCamera(Engine::Ref<VirtualCamera> virtualCamera);
    // Puts the camera on the present virtual camera's anchor and field of view at once.
    void CancelVirtualTargetPointBlend();

    // Blends the constraint in. The active one is taken again only while it is blending out.
    void SetConstraint(Engine::Ref<CameraConstraint2D> value);
    // Only the active constraint.
    void RemoveConstraint(Engine::Ref<CameraConstraint2D> value);
    // Blends the active constraint out, which stays active until the blend has ended. Without one, nothing happens.
    void RemoveConstraint();
    void CancelConstraintTargetPointBlendIn();
    void CancelConstraintTargetPointBlendOut();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void GetCurrentVirtualCamera();
    void SnapToTargetPoint() { SetPosition(_constraintTargetPoint); }
    Engine::Routine CoBlendVirtualTargetPoint();
    const Base::Curve& ConstraintCurve(bool out) const;
    Engine::Routine CoBlendConstraintTargetPoint(bool out);

    Engine::OptionalRef<Engine::Camera> _camera;
    std::vector<Engine::OptionalRef<VirtualCamera>> _virtualCameras;
    Engine::OptionalRef<CameraConstraint2D> constraint;
    Engine::OptionalRef<VirtualCamera> _currentVirtualCamera;
    Base::Vec3 _virtualTargetPoint{0};
    Engine::RoutineHandle blendCoroutine;
    Base::Vec3 _constraintTargetPoint{0};
    bool blendOutConstraint = false;
    Engine::RoutineHandle constraintBlendCoroutine;

    DESCRIBE(CameraController2D, EnhancedBehaviour, _virtualCameras, constraint, currentVirtualCamera,
             virtualTargetPoint, constraintTargetPoint, isBlending, isBlendingConstraint, AddVirtualCamera,
             RemoveVirtualCamera, SetConstraint)
};

// Tells virtual cameras and constraints that a controller chose or dropped them. Each listener hears every
// controller, and acts on what names itself.
struct Camera2DEvents {
    // After the controller has chosen its camera anew.
    static inline Base::Event<CameraController2D&, VirtualCamera&> OnVirtualCameraAdded;
    static inline Base::Event<CameraController2D&, VirtualCamera&> OnVirtualCameraRemoved;
    // The blend's first step has already run.
    static inline Base::Event<CameraController2D&, VirtualCamera&> OnVirtualCameraSet;
    static inline Base::Event<CameraController2D&, CameraConstraint2D&> OnCameraConstraint2DSet;
    // When its blend-out begins.
    static inline Base::Event<CameraController2D&, CameraConstraint2D&> OnCameraConstraint2DRemoved;
};

}  // namespace Hollowpine
