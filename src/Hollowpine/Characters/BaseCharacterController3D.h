#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// A kinematic capsule character. After every update it moves its object along `velocity` in a few steps, each
// stopping short of the first contact and going on along the surface, then pushes the capsule out of what it still
// overlaps and snaps it down onto the ground. Only casts and overlaps: no rigid body. A character script derives
// from it, or a scene sets the velocity; `layerMask` must leave out the character's own colliders.
class BaseCharacterController3D : public Engine::Behaviour {
public:
    // One pose of the character within a frame.
    struct Step {
        Engine::Vec3 position;
        Engine::Quat rotation;
        Engine::Vec3 velocity;

        Step(Engine::Vec3 position, Engine::Quat rotation, Engine::Vec3 velocity)
            : position(position), rotation(rotation), velocity(velocity) {}
        // Free motion for the time.
        Step(const Step& previous, float deltaTime);
        // Up to the contact, the rest of the motion laid along the surface.
        Step(const Step& previous, float deltaTime, const Engine::RaycastHit& hit, bool surfaceIsGround);

        void AlignVelocityToSurface(const Engine::RaycastHit& surface);
    };

    void SetVelocity(Engine::Vec3 value) { velocity = value; }
    bool IsGroundedNow() const { return isGrounded; }
    const Engine::RaycastHit& GroundHit() const { return groundHit; }

    Engine::Ref<Engine::CapsuleCollider> capsuleCollider;
    bool groundDetection = true;
    float groundDetectionOffset = 0.1f;
    int maxGroundAngle = 60;  // degrees from up, exclusive
    Engine::Vec3 velocity{0};
    int maximumSteps = 4;  // the starting pose included
    int layerMask = 0;
    bool snapToGround = true;
    Engine::OptionalRef<Engine::CapsuleCollider> penetrationCapsuleCollider;  // made when missing

    static inline int maxGroundDetectionColliders = 2;
    static inline int maxPenetrationColliders = 4;

protected:
    void OnCreate() override { RefreshPenetrationCapsuleCollider(); }
    void LateUpdate() override;

    void Move(Engine::Vec3 value);
    void Move();
    void SnapToGround();
    void RefreshPenetrationCapsuleCollider();

    Engine::Vec3 GetCapsuleTopSpherePosition() const;
    Engine::Vec3 GetCapsuleTopSpherePosition(const Step& step) const;
    Engine::Vec3 GetCapsuleTopSpherePosition(Engine::Vec3 position, Engine::Quat rotation) const;
    Engine::Vec3 GetCapsuleBottomSpherePosition() const;
    Engine::Vec3 GetCapsuleBottomSpherePosition(const Step& step) const;
    Engine::Vec3 GetCapsuleBottomSpherePosition(Engine::Vec3 position, Engine::Quat rotation) const;

    bool IsGrounded(Engine::RaycastHit& hit);
    std::vector<Step>& steps();

    std::vector<Engine::RaycastHit> groundHits;
    std::vector<Engine::Ref<Engine::Collider>> penetrationColliders;
    bool isGrounded = false;
    Engine::RaycastHit groundHit;

private:
    bool SurfaceIsGround(Engine::Vec3 normal) const;
    bool SurfaceIsGround(const Engine::RaycastHit& hit) const;
    bool IsGrounded(const Step& step, Engine::RaycastHit& hit);
    bool IsGrounded(Engine::Vec3 top, Engine::Vec3 bottom, Engine::RaycastHit& hit);
    std::optional<Engine::RaycastHit> StepCapsuleCast(const Step& step, float deltaTime) const;
    void GetSteps(float deltaTime);
    void ApplyLastStep();
    void ComputePenetration();
    float HalfSpine() const;

    std::vector<Step> _steps;

    DESCRIBE(BaseCharacterController3D, Engine::Behaviour, capsuleCollider, groundDetection, groundDetectionOffset,
             maxGroundAngle, velocity, maximumSteps, layerMask, snapToGround, penetrationCapsuleCollider)
};

}  // namespace Hollowpine
