/*
 * Works out world positions for character spheres and capsule ends, and the angles of a cast's
 * result. The three capsule functions share one helper and differ only in the sign they pass.
 */
#include "Hollowpine/Characters/EnhancedPhysics.h"

#include "Base/Rotations.h"
#include "Engine/Scene/SceneObject.h"
#include "Hollowpine/Characters/CharacterController3D.h"

namespace Hollowpine {

Engine::Vec3 EnhancedPhysics::CharacterSphere::worldPosition() const {
    // Needs `character`, which InitCharacter sets for each sphere in the list.
    return character->CachedTransform().TransformPoint(center);
}

float EnhancedPhysics::SphereCastHit::angle() const {
    return Base::Angle(Base::kUp, raycastHit.normal);
}

float EnhancedPhysics::SphereCastHit::hitDot() const {
    return Base::Angle(direction, sphere.position);
}

namespace CapsuleColliderExtensions {
namespace {

Engine::Vec3 AlongForward(const Engine::CapsuleCollider& capsule, float sign) {
    const Engine::SceneObject& object = capsule.Owner();
    // From the middle to an end sphere's centre: height 2 and radius 0.5 give 0.5. A height below
    // twice the radius makes it negative and swaps the ends.
    const float half = capsule.Height() * 0.5f - capsule.Radius();
    return object.Position() + object.Rotation() * (capsule.center + Base::kForward * (sign * half));
}

}  // namespace

Engine::Vec3 WorldCenter(const Engine::CapsuleCollider& capsule) {
    return AlongForward(capsule, 0);
}

Engine::Vec3 BottomSphereCenter(const Engine::CapsuleCollider& capsule) {
    return AlongForward(capsule, -1);
}

Engine::Vec3 TopSphereCenter(const Engine::CapsuleCollider& capsule) {
    return AlongForward(capsule, 1);
}

}  // namespace CapsuleColliderExtensions
}  // namespace Hollowpine
