#pragma once

#include "Engine/Physics/Physics.h"

namespace Hollowpine {

class CharacterController3D;

// The records that the sphere character works with: its spheres, its poses within a frame and its casts' results.
struct EnhancedPhysics {
    struct Sphere {
        Engine::Vec3 position{0};
        float radius = 0;
    };

    // One pose of a character within a frame.
    struct PhysicsIteration {
        Engine::Vec3 position;
        Engine::Quat rotation;
        Engine::Vec3 velocity;

        PhysicsIteration(Engine::Vec3 position, Engine::Quat rotation, Engine::Vec3 velocity)
            : position(position), rotation(rotation), velocity(velocity) {}
    };

    // One collision sphere of a character, in its local space.
    struct CharacterSphere {
        Engine::Ref<CharacterController3D> character;
        Engine::Ref<Engine::SphereCollider> sphereCollider;  // made when the character starts
        Engine::Vec3 center{0};
        float radius = 0.5f;  // without the wall spacing

        CharacterSphere() = default;
        // Its collider is made when the character starts.
        CharacterSphere(Engine::Ref<CharacterController3D> character, Engine::Vec3 center, float radius)
            : character(character), center(center), radius(radius) {}

        // With the character's whole pose, its scale included.
        Engine::Vec3 worldPosition() const;
        Sphere worldSphere() const { return {worldPosition(), radius}; }
        float lowBound() const { return worldPosition().y - radius; }
        // Without scale.
        Engine::Vec3 PositionAtCharacterPhysicsIteration(const PhysicsIteration& iteration) const {
            return iteration.position + iteration.rotation * center;
        }

        DESCRIBE_RECORD(CharacterSphere, center, radius)
    };

    struct SphereCastHit {
        Sphere sphere;
        Engine::Vec3 direction{0};
        Engine::RaycastHit raycastHit;
        bool success = false;

        SphereCastHit() = default;
        SphereCastHit(Sphere sphere, Engine::Vec3 direction, Engine::RaycastHit hit)
            : sphere(sphere), direction(direction), raycastHit(std::move(hit)), success(true) {}

        float normalDot() const { return glm::dot(direction, raycastHit.normal); }
        float zenithDot() const { return glm::dot(Base::kUp, raycastHit.normal); }
        // From up, in degrees: 0 for the empty record, whose normal has no length.
        float angle() const;
        // The centre of the cast's sphere resting on the surface, `offset` off it.
        Engine::Vec3 SphereSnap(float offset = 0) const {
            return raycastHit.point + raycastHit.normal * (sphere.radius + offset);
        }
        // Between the direction and the sphere's centre taken from the world's origin.
        float hitDot() const;
    };
};

// The two sphere centres of a capsule taken along its local z, whatever its axis; its object's scale is not applied.
namespace CapsuleColliderExtensions {

Engine::Vec3 WorldCenter(const Engine::CapsuleCollider& capsule);
Engine::Vec3 BottomSphereCenter(const Engine::CapsuleCollider& capsule);
Engine::Vec3 TopSphereCenter(const Engine::CapsuleCollider& capsule);

}  // namespace CapsuleColliderExtensions
}  // namespace Hollowpine
