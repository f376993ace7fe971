/*
 * Moves a character made of spheres through a list of poses for the frame. Update writes the last
 * pose to the object, restarts the list from it, and then the overlap push, ground search, gravity
 * and wall loop work on the pose at the end of the list. The result therefore reaches the object
 * on the next Update, or sooner through MoveTo or SetRotation. The input setters write to that
 * same last pose and need InitCharacter to have succeeded. Gravity, wall sliding and input share
 * VelocityDetection for their casts.
 */
#include "Hollowpine/Characters/CharacterController3D.h"

#include "Base/Log.h"
#include "Base/Rotations.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Hollowpine/Extensions/SceneObjectExtensions.h"
#include "Hollowpine/Extensions/VectorExtensions.h"

namespace Hollowpine {

REGISTER(CharacterController3D)

using Engine::Vec3;

Vec3 ReorientMotionVector(Vec3 inVelocity, Vec3 hitNormal, bool enableAttenuation, bool flattenVectors) {
    if (flattenVectors) {
        inVelocity.y = 0;
        // Dropping the height shortens the normal, and the projection below holds only for a unit
        // normal.
        hitNormal = Base::Normalized(Vec3(hitNormal.x, 0, hitNormal.z));
    }
    // Half the sum of a vector and its mirror image lies in the surface. Velocity (3, -4, 0) on
    // normal (0, 1, 0) mirrors to (3, 4, 0) and gives (3, 0, 0); attenuation multiplies that by 1
    // - 0.8, leaving (0.6, 0, 0).
    const Vec3 reflected = inVelocity - 2 * glm::dot(inVelocity, hitNormal) * hitNormal;
    const float share = enableAttenuation ? 1 - std::abs(glm::dot(Base::Normalized(inVelocity), hitNormal)) : 1.f;
    return (reflected + inVelocity) * 0.5f * share;
}

Engine::SceneObject& CharacterController3D::CachedTransform() const {
    if (!_cachedTransform)
        _cachedTransform = &Owner();
    return *_cachedTransform;
}

// Null without spheres; on a tie the earlier sphere in the list wins.
const EnhancedPhysics::CharacterSphere* CharacterController3D::lowestSphere() const {
    const CharacterSphere* lowest = nullptr;
    for (const CharacterSphere& sphere : _characterSpheres)
        if (!lowest || sphere.lowBound() < lowest->lowBound())
            lowest = &sphere;
    return lowest;
}

void CharacterController3D::InitCharacter() {
    if (_characterSpheres.empty()) {
        Base::Log::Error("Collision spheres list of character {} is empty. Controller disabled.", Owner().Name());
        return;
    }
    // The list must hold a pose before characterInitialized is set, because the setters and Update
    // then take its last element unchecked.
    ResetFrameIterations();
    Engine::SceneObject& colliders = Engine::SceneObject::Create("CharacterColliders", &CachedTransform());
    LocalReset(colliders);
    for (CharacterSphere& sphere : _characterSpheres) {
        sphere.character = this;
        auto& collider = colliders.Add<Engine::SphereCollider>();
        // The collider is larger than the cast sphere by the spacing, 0.52 for a radius of 0.5 and
        // a spacing of 0.02, so the overlap push also restores the gap to walls.
        collider.SetRadius(sphere.radius + _overallWallSpacing);
        collider.center = sphere.center;
        sphere.sphereCollider = &collider;
    }
    SetLayer(Owner(), playerLayer, true);
    characterInitialized = true;
}

void CharacterController3D::ResetFrameIterations() {
    frameIterations = {PhysicsIteration(CachedTransform().Position(), CachedTransform().Rotation(), _velocity)};
}

void CharacterController3D::MoveToNextIteration() {
    const PhysicsIteration& last = WorkingIteration();
    CachedTransform().SetPosition(last.position);
    CachedTransform().SetRotation(last.rotation);
    _velocity = last.velocity;
}

// Changes the working pose only: velocity() returns the old value until the next
// MoveToNextIteration copies this one over.
void CharacterController3D::SetVelocity(Vec3 value) {
    if (characterInitialized)
        WorkingIteration().velocity = value;
}

void CharacterController3D::MoveTo(Vec3 position) {
    if (!characterInitialized)
        return;
    // A copy, since the list that holds the original is replaced below. Rotation and velocity
    // carry over, and the frame's other poses are dropped.
    PhysicsIteration last = WorkingIteration();
    last.position = position;
    frameIterations = {last};
    MoveToNextIteration();
}

void CharacterController3D::SetRotation(Engine::Quat rotation) {
    if (!characterInitialized)
        return;
    WorkingIteration().rotation = rotation;
    // Commits the whole pose, so a position still waiting for the next Update is applied now as
    // well.
    MoveToNextIteration();
}

void CharacterController3D::Update() {
    if (!characterInitialized)
        return;
    // Must come before the reset, which reads the object's transform and _velocity and would
    // otherwise discard last frame's motion and what the setters stored.
    MoveToNextIteration();
    ResetFrameIterations();
    deltaTime = Engine::Time::Delta();
    _isSliding = false;
    CheckOverlappingGeometry();
    GroundDetection();
    Gravity();
    MotionDetectionLoop();
    _velocity *= 1 - std::clamp(dampen * deltaTime, 0.f, 1.f);
}

Vec3 CharacterController3D::OutOfOverlapVector(const CharacterSphere& sphere, const PhysicsIteration& iteration) const {
    const Engine::Ref<Engine::SphereCollider>& collider = sphere.sphereCollider;
    // One given after the start has no collider, and so no push.
    if (!collider)
        return Vec3(0);
    const Vec3 centre = iteration.position + iteration.rotation * collider->center;
    Vec3 axes(0), sum(0);
    for (const Engine::Ref<Engine::Collider>& other :
         Engine::Physics::OverlapSphere(centre, collider->Radius(), _detectionLayerMask)) {
        if (const auto penetration =
                Engine::Physics::ComputePenetration(*collider, iteration.position, iteration.rotation, *other,
                                                    other->Owner().Position(), other->Owner().Rotation())) {
            axes += glm::abs(penetration->direction);
            sum += penetration->direction * penetration->distance;
        }
    }
    // Divides the summed pushes by the summed absolute directions, axis by axis, so that colliders
    // sharing a direction do not add up: two upward pushes of 0.1 and 0.3 give 0.4 / 2 = 0.2.
    return Divide<3>(sum, axes);
}

// Takes the longest push instead of the sum, so several spheres in the same wall do not move the
// character out several times over.
Vec3 CharacterController3D::GetOutOfOverlappingGeometryVector(const PhysicsIteration& iteration) const {
    Vec3 longest(0);
    for (const CharacterSphere& sphere : _characterSpheres)
        if (const Vec3 push = OutOfOverlapVector(sphere, iteration); glm::length(push) > glm::length(longest))
            longest = push;
    return longest;
}

void CharacterController3D::CheckOverlappingGeometry() {
    if (_overlappingGeometryDetectionEnabled)
        WorkingIteration().position += GetOutOfOverlappingGeometryVector(WorkingIteration());
}

void CharacterController3D::GroundDetection() {
    if (!_groundDetectionEnabled)
        return;
    groundHit = {};
    // Without a walkable hit the normal stays up, which makes the ground tilt in
    // SetVector2InputVelocity no rotation at all.
    groundHit.normal = Base::kUp;
    const float reach = groundDetectionOffset + _overallWallSpacing;
    PhysicsIteration& pose = WorkingIteration();
    if (_characterSpheres.empty()) {
        _isGrounded = false;
        return;
    }
    std::vector<const CharacterSphere*> order;
    for (const CharacterSphere& sphere : _characterSpheres)
        order.push_back(&sphere);
    const auto lowPoint = [&](const CharacterSphere* sphere) {
        return sphere->PositionAtCharacterPhysicsIteration(pose).y - sphere->radius;
    };
    std::ranges::stable_sort(order, {}, lowPoint);

    float best = reach;
    bool grounded = false;
    // Runs from the highest sphere down to the lowest at index 0. The character is grounded only
    // if the lowest sphere's adjusted distance is no greater than that of the others; groundHit
    // keeps the last walkable hit either way.
    for (size_t index = order.size(); index-- > 0;) {
        const CharacterSphere& sphere = *order[index];
        const auto hit = Engine::Physics::SphereCast(sphere.PositionAtCharacterPhysicsIteration(pose), sphere.radius,
                                                     -Base::kUp, reach, _detectionLayerMask);
        if (!hit || Base::Angle(Base::kUp, hit->normal) > float(maxGroundAngle))
            continue;
        groundHit = *hit;
        const float facing = glm::dot(hit->normal, Base::kUp);
        // The gap is kept along the normal, so it grows when measured vertically: 0.02 on flat
        // ground, 0.02 / 0.5 = 0.04 on a 60 degree slope. A flat hit at 0.1 lowers the pose by
        // 0.08; one at 0.01 raises it by 0.01.
        const float adjusted = hit->distance - _overallWallSpacing / (facing == 0 ? 1 : facing);
        if (adjusted <= best) {
            best = adjusted;
            grounded = index == 0;
        }
    }
    _isGrounded = grounded;
    if (grounded)
        pose.position.y -= best;
}

void CharacterController3D::Gravity() {
    if (!useGravity || _isSliding || (_isGrounded && !applyGravityWhileGrounded))
        return;
    PhysicsIteration& pose = WorkingIteration();
    // The probe adds gravityForce unscaled by time, so it leans strongly downwards; the velocity
    // itself gains only the frame's share. No hit reads as angle 0 and leaves a straight fall.
    const VelocityCheck check = VelocityDetection(pose, pose.velocity + Base::kUp * gravityForce);
    Vec3 fall = Base::kUp * frameGravityForce();
    if (check.sphereCastHit.angle() > float(maxGroundAngle)) {
        fall =
            ReorientMotionVector(fall, check.sphereCastHit.raycastHit.normal, false, false) * slideAccelerationFactor;
        _isSliding = true;
    }
    Vec3 next = pose.velocity + fall;
    if (clampYVelocity && next.y < minimumYVelocity)
        next.y = minimumYVelocity;
    pose.velocity = next;
}

CharacterController3D::VelocityCheck CharacterController3D::VelocityDetection(const PhysicsIteration& iteration,
                                                                              Vec3 velocity) const {
    const Vec3 direction = Base::Normalized(velocity);
    const float travel = glm::length(velocity) * deltaTime;
    VelocityCheck check{travel, 0, {}};
    for (const CharacterSphere& sphere : _characterSpheres) {
        const Vec3 origin = iteration.position + iteration.rotation * sphere.center;
        // Casts past the travel because a surface just beyond it can still intrude on the spacing.
        const auto hit = Engine::Physics::SphereCast(origin, sphere.radius, direction, travel + extraCastDistance,
                                                     _detectionLayerMask);
        if (!hit)
            continue;
        const float facing = -glm::dot(hit->normal, direction);
        const float spacing = _overallWallSpacing / (facing == 0 ? 1 : facing);
        if (hit->distance > travel && hit->distance - travel > spacing)
            continue;
        // With travel 0.1 and facing 0.5 the spacing is 0.04: a hit at 0.13 counts and allows
        // 0.09, one at 0.15 was skipped above. The distance turns negative when the sphere is
        // already too close, which moves it back. The count rises only when a hit beats the
        // nearest so far.
        if (const float distance = hit->distance - spacing; distance < check.minDistance) {
            check.minDistance = distance;
            check.sphereCastHit = SphereCastHit({origin, sphere.radius}, direction, *hit);
            ++check.castSuccessCount;
        }
    }
    return check;
}

void CharacterController3D::MotionDetectionLoop() {
    // _velocity still holds the value from before this step's gravity, so a fall from rest starts
    // moving on the next Update.
    if (!_motionDetectionEnabled || glm::length(_velocity) <= 0)
        return;
    frameCastDistance = glm::length(frameVelocity());
    cancelWallDetectionLoop = false;
    for (int index = 0; index < maximumWallDetectionIterations; ++index) {
        MotionDetection();
        if (cancelWallDetectionLoop)
            return;
    }
    // Reached when no pass ended the loop; the poses found so far stay, and the travel left over
    // is not made.
    Base::Log::Warning("Safe counter break!");
}

void CharacterController3D::MotionDetection() {
    const PhysicsIteration last = WorkingIteration();
    const Vec3 direction = Base::Normalized(last.velocity);
    const VelocityCheck check = VelocityDetection(last, last.velocity);
    if (check.castSuccessCount > 0 && check.sphereCastHit.success) {
        Vec3 along = ReorientMotionVector(last.velocity, check.sphereCastHit.raycastHit.normal, true, false);
        // Keeps the share of travel not yet used: stopping at 0.04 of 0.1 leaves 0.6. The scaled
        // velocity is stored in the new pose, so it drives the next pass and carries into the next
        // frame.
        along *= 1 - check.minDistance / (glm::length(last.velocity) * deltaTime);
        frameCastDistance = glm::length(along) * deltaTime;
        if (frameCastDistance <= 0)
            cancelWallDetectionLoop = true;
        frameIterations.emplace_back(last.position + direction * check.minDistance, last.rotation, along);
    } else if (check.castSuccessCount == 0) {
        frameIterations.emplace_back(last.position + direction * frameCastDistance, last.rotation, last.velocity);
        cancelWallDetectionLoop = true;
    } else {
        cancelWallDetectionLoop = true;
    }
}

void CharacterController3D::SetVector2InputVelocity(Engine::Vec2 inputAxis) {
    if (!characterInitialized)
        return;
    PhysicsIteration& pose = WorkingIteration();
    const Base::Ray down{CachedTransform().Position(), -Base::kUp};
    const bool probe =
        Engine::Physics::Raycast(down, groundDetectionOffset + _overallWallSpacing, _detectionLayerMask).has_value();
    const Engine::Quat ontoGround = Base::FromToRotation(Base::kUp, groundHit.normal);
    Vec3 wanted(inputAxis.x, pose.velocity.y, inputAxis.y);
    // On the ground the input is tilted along the slope and the old vertical speed dropped; in the
    // air that speed is kept. The ray starts at the object's own origin, not at a sphere.
    if (_isGrounded && probe)
        wanted = ontoGround * Vec3(inputAxis.x, 0, inputAxis.y);

    // Uses the deltaTime of the latest Update, which is 0 before the first one.
    const VelocityCheck check = VelocityDetection(pose, wanted);
    if (check.sphereCastHit.angle() > float(maxGroundAngle)) {
        const Vec3 normal = check.sphereCastHit.raycastHit.normal;
        Vec3 along = ReorientMotionVector(wanted, normal, true, true);
        if (_isGrounded) {
            along = ontoGround * along;
        } else {
            const float pitch = Base::Angle(Base::kUp, normal);
            const Vec3 flat = Base::Normalized(Vec3(normal.x, 0, normal.z));
            float yaw = 0;
            if (flat != Vec3(0))
                yaw = glm::degrees(std::atan2(flat.x, flat.z));
            const float p = glm::radians(pitch), y = glm::radians(yaw);
            const Vec3 downhill(std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p));
            const float sine = std::sin(p) == 0 ? 1 : std::sin(p);
            // Puts back the vertical speed that flattening removed, directed along the slope. At
            // 70 degrees and a vertical speed of -5 this adds -5 to the height and about 1.82
            // outwards, away from the slope.
            along -= downhill * (pose.velocity.y / sine);
        }
        wanted = along;
    }
    pose.velocity = wanted;
}

}  // namespace Hollowpine
