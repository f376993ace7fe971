#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Hollowpine/Characters/EnhancedPhysics.h"

namespace Hollowpine {

// A kinematic character made of spheres. Each frame it first takes the pose that the last frame worked out, then
// pushes itself out of what it overlaps, finds the ground under its lowest sphere, falls (sliding down what is too
// steep to stand on) and moves along its velocity in a few sub-steps that slide along walls. Only sphere casts,
// overlaps and penetrations: no rigid body. A character script drives it through SetVelocity and the like; before
// it has started, or without spheres, those do nothing.
class CharacterController3D : public Engine::Behaviour {
public:
    using Sphere = EnhancedPhysics::Sphere;
    using PhysicsIteration = EnhancedPhysics::PhysicsIteration;
    using CharacterSphere = EnhancedPhysics::CharacterSphere;
    using SphereCastHit = EnhancedPhysics::SphereCastHit;

    struct VelocityCheck {
        float minDistance = 0;
        int castSuccessCount = 0;
        SphereCastHit sphereCastHit;
    };

    void SetVelocity(Engine::Vec3 value);
    void SetVector2InputVelocity(Engine::Vec2 inputAxis);
    Engine::Vec3 GetOutOfOverlappingGeometryVector(const PhysicsIteration& iteration) const;
    void SetCharacterSpheres(std::vector<CharacterSphere> spheres) { _characterSpheres = std::move(spheres); }
    void MoveTo(Engine::Vec3 position);
    void SetRotation(Engine::Quat rotation);

    Engine::Vec3 velocity() const { return _velocity; }
    int detectionLayerMask() const { return _detectionLayerMask; }
    const std::vector<CharacterSphere>& characterSpheres() const { return _characterSpheres; }
    float overallWallSpacing() const { return _overallWallSpacing; }
    void SetOverallWallSpacing(float value) { _overallWallSpacing = std::max(value, 0.f); }
    bool isSliding() const { return _isSliding; }
    bool isGrounded() const { return _isGrounded; }
    bool groundDetectionEnabled() const { return _groundDetectionEnabled; }
    bool motionDetectionEnabled() const { return _motionDetectionEnabled; }
    bool overlappingGeometryDetectionEnabled() const { return _overlappingGeometryDetectionEnabled; }
    bool isMoving() const { return glm::length(_velocity) > 0; }
    const std::vector<PhysicsIteration>& FrameIterations() const { return frameIterations; }
    // The working pose of the frame; there is one from the start on.
    const PhysicsIteration& lastFrameIteration() const { return frameIterations.back(); }
    // This step's travel and fall: the velocity and the gravity times the step's time.
    Engine::Vec3 frameVelocity() const { return _velocity * deltaTime; }
    float frameGravityForce() const { return gravityForce * deltaTime; }
    const Engine::RaycastHit& GroundHit() const { return groundHit; }
    const CharacterSphere* lowestSphere() const;
    Engine::SceneObject& CachedTransform() const;

    float dampen = 0;
    int playerLayer = 8;
    bool useGravity = true;
    float gravityForce = -9.81f;
    bool clampYVelocity = false;
    float minimumYVelocity = -40;
    bool applyGravityWhileGrounded = false;
    float slideAccelerationFactor = 1;
    float groundDetectionOffset = 0.2f;
    int maxGroundAngle = 60;  // degrees from up, inclusive
    int maximumWallDetectionIterations = 4;
    float extraCastDistance = 2;

protected:
    void OnCreate() override { InitCharacter(); }
    void Update() override;

private:
    void InitCharacter();
    void ResetFrameIterations();
    void MoveToNextIteration();
    PhysicsIteration& WorkingIteration() { return frameIterations.back(); }
    void CheckOverlappingGeometry();
    Engine::Vec3 OutOfOverlapVector(const CharacterSphere& sphere, const PhysicsIteration& iteration) const;
    void GroundDetection();
    void Gravity();
    VelocityCheck VelocityDetection(const PhysicsIteration& iteration, Engine::Vec3 velocity) const;
    void MotionDetectionLoop();
    void MotionDetection();
    void SetYVelocity(float value) { _velocity.y = value; }

    Engine::Vec3 _velocity{0};
    int _detectionLayerMask = 0;
    std::vector<CharacterSphere> _characterSpheres;
    float _overallWallSpacing = 0.02f;
    bool _overlappingGeometryDetectionEnabled = true;
    bool _groundDetectionEnabled = true;
    bool _motionDetectionEnabled = true;

    std::vector<PhysicsIteration> frameIterations;
    bool _isSliding = false;
    bool _isGrounded = true;
    bool characterInitialized = false;
    mutable Engine::Ref<Engine::SceneObject> _cachedTransform;
    float deltaTime = 0;
    float frameCastDistance = 0;
    bool cancelWallDetectionLoop = false;
    Engine::RaycastHit groundHit;

    DESCRIBE(CharacterController3D, Engine::Behaviour, _velocity, dampen, _detectionLayerMask, playerLayer,
             _characterSpheres, _overallWallSpacing, _overlappingGeometryDetectionEnabled, useGravity, gravityForce,
             clampYVelocity, minimumYVelocity, applyGravityWhileGrounded, slideAccelerationFactor,
             _groundDetectionEnabled, groundDetectionOffset, maxGroundAngle, _motionDetectionEnabled,
             maximumWallDetectionIterations, extraCastDistance)
};

// Reorients a motion against a surface: the velocity with its part along the normal taken out, and with attenuation
// scaled down the more head-on the hit; flattening leaves out the heights first.
Engine::Vec3 ReorientMotionVector(Engine::Vec3 inVelocity, Engine::Vec3 hitNormal, bool enableAttenuation = true,
                                  bool flattenVectors = false);

}  // namespace Hollowpine
