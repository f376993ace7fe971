/*
 * Moves a capsule through the scene by casts: the motion of a frame is cut into steps, each going
 * as far as it is free and then turning along what it met, and only the last one is written to the
 * object. The capsule is then pushed out of what it overlaps, the ground is looked for at the
 * place reached, and the snap uses that hit. A step's velocity is what is left to travel, while
 * the velocity member keeps the wanted one.
 */
#include "Hollowpine/Characters/BaseCharacterController3D.h"

#include "Base/Rotations.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

#include <limits>

namespace Hollowpine {

REGISTER(BaseCharacterController3D)

namespace {

using Engine::Vec3;
using Engine::Physics::kDefaultContactOffset;

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
// Of the speed, what is too small to be a direction: well above the normals' error, well below a slope a tenth of a
// degree off the motion.
constexpr float kNegligibleShare = 1e-3f;

// Projected onto the plane of the normal.
Vec3 AlongPlane(Vec3 vector, Vec3 normal) {
    // Dividing by the squared length lets the normal be of any length but zero, which leaves the
    // vector as it is.
    const float length2 = glm::dot(normal, normal);
    return length2 > 0 ? vector - normal * (glm::dot(vector, normal) / length2) : vector;
}

// Projected onto the plane of the normal, at the vector's own length. The world's normals are off by a few millionths,
// so a push straight into level ground leaves a sliver along it that, scaled up to the full speed, would carry the
// character sideways: a sliver is no motion at all.
Vec3 AlongPlaneAtSpeed(Vec3 vector, Vec3 normal) {
    const float speed = glm::length(vector);
    const Vec3 along = AlongPlane(vector, normal);
    // The strict comparison also fails for a zero vector, so that is never normalised.
    return glm::length(along) > kNegligibleShare * speed ? Base::Normalized(along) * speed : Vec3(0);
}

}  // namespace

BaseCharacterController3D::Step::Step(const Step& previous, float deltaTime)
    : Step(previous.position + previous.velocity * deltaTime, previous.rotation, previous.velocity) {}

BaseCharacterController3D::Step::Step(const Step& previous, float deltaTime, const Engine::RaycastHit& hit,
                                      bool surfaceIsGround)
    : Step(previous) {
    const float speed = glm::length(previous.velocity);
    const Vec3 direction = Base::Normalized(previous.velocity);
    // Ground keeps the whole speed, so a walkable slope does not slow the character; a wall takes
    // away the part that runs into it.
    const Vec3 along =
        surfaceIsGround ? AlongPlaneAtSpeed(previous.velocity, hit.normal) : AlongPlane(previous.velocity, hit.normal);
    // Short of the contact by the offset measured along the normal.
    const float facing = std::clamp(-glm::dot(direction, hit.normal), 0.001f, 1.f);
    // Motion at 60 degrees to the normal has a facing of 0.5 and stops two offsets short along its
    // path. The lower bound keeps the division finite when the cast only grazes the surface.
    position = previous.position + direction * (hit.distance - kDefaultContactOffset / facing);
    // Scaled by the share of the path still to go: at 6 units a second over 0.1 seconds, ground
    // met at 0.2 of the 0.6 leaves two thirds, so the next cast over the same time covers 0.4.
    velocity = along * (1 - hit.distance / (speed * deltaTime));
}

void BaseCharacterController3D::Step::AlignVelocityToSurface(const Engine::RaycastHit& surface) {
    // The length is kept, so on level ground 3 forward and 4 down become 5 forward.
    velocity = AlongPlaneAtSpeed(velocity, surface.normal);
}

std::vector<BaseCharacterController3D::Step>& BaseCharacterController3D::steps() {
    if (_steps.capacity() != size_t(std::max(maximumSteps, 0))) {
        _steps = {};
        _steps.reserve(size_t(std::max(maximumSteps, 0)));
    }
    return _steps;
}

float BaseCharacterController3D::HalfSpine() const {
    // A capsule 2 high with a radius of 0.5 gives 0.5. The floor of 0 makes one shorter than its
    // diameter a sphere.
    return std::max(capsuleCollider->Height() * 0.5f - capsuleCollider->Radius(), 0.f);
}

Vec3 BaseCharacterController3D::GetCapsuleTopSpherePosition(Vec3 position, Engine::Quat rotation) const {
    return position + rotation * (capsuleCollider->center + Base::kUp * HalfSpine());
}

Vec3 BaseCharacterController3D::GetCapsuleBottomSpherePosition(Vec3 position, Engine::Quat rotation) const {
    return position + rotation * (capsuleCollider->center - Base::kUp * HalfSpine());
}

Vec3 BaseCharacterController3D::GetCapsuleTopSpherePosition(const Step& step) const {
    return GetCapsuleTopSpherePosition(step.position, step.rotation);
}

Vec3 BaseCharacterController3D::GetCapsuleBottomSpherePosition(const Step& step) const {
    return GetCapsuleBottomSpherePosition(step.position, step.rotation);
}

Vec3 BaseCharacterController3D::GetCapsuleTopSpherePosition() const {
    return GetCapsuleTopSpherePosition(Owner().Position(), Owner().Rotation());
}

Vec3 BaseCharacterController3D::GetCapsuleBottomSpherePosition() const {
    return GetCapsuleBottomSpherePosition(Owner().Position(), Owner().Rotation());
}

bool BaseCharacterController3D::SurfaceIsGround(Vec3 normal) const {
    return Base::Angle(Base::kUp, normal) < float(maxGroundAngle);
}

bool BaseCharacterController3D::SurfaceIsGround(const Engine::RaycastHit& hit) const {
    // A hit at no distance is not ground, whatever its normal, so GetSteps treats it as a wall.
    return hit.distance >= kEpsilon && SurfaceIsGround(hit.normal);
}

bool BaseCharacterController3D::IsGrounded(Vec3 top, Vec3 bottom, Engine::RaycastHit& hit) {
    // Cleared first, so that after a false the caller does not read the surface of an earlier
    // call.
    hit = {};
    if (!groundDetection)
        return false;
    groundHits = Engine::Physics::CapsuleCastAll(bottom, top, capsuleCollider->Radius(), -Base::kUp,
                                                 groundDetectionOffset, layerMask);
    if (groundHits.size() > size_t(maxGroundDetectionColliders))
        groundHits.resize(size_t(maxGroundDetectionColliders));
    const Engine::RaycastHit* best = nullptr;
    for (const Engine::RaycastHit& candidate : groundHits) {
        if (candidate.distance < kEpsilon || !SurfaceIsGround(candidate) || candidate.distance >= groundDetectionOffset)
            continue;
        if (!best || candidate.distance < best->distance)
            best = &candidate;
    }
    if (!best)
        return false;
    hit = *best;
    return true;
}

bool BaseCharacterController3D::IsGrounded(const Step& step, Engine::RaycastHit& hit) {
    return IsGrounded(GetCapsuleTopSpherePosition(step), GetCapsuleBottomSpherePosition(step), hit);
}

bool BaseCharacterController3D::IsGrounded(Engine::RaycastHit& hit) {
    return IsGrounded(GetCapsuleTopSpherePosition(), GetCapsuleBottomSpherePosition(), hit);
}

std::optional<Engine::RaycastHit> BaseCharacterController3D::StepCapsuleCast(const Step& step, float deltaTime) const {
    return Engine::Physics::CapsuleCast(GetCapsuleBottomSpherePosition(step), GetCapsuleTopSpherePosition(step),
                                        capsuleCollider->Radius(), step.velocity,
                                        glm::length(step.velocity) * deltaTime, layerMask);
}

void BaseCharacterController3D::GetSteps(float deltaTime) {
    std::vector<Step>& list = steps();
    list.clear();
    if (maximumSteps < 1)
        return;
    // The start counts as a step, so a maximum of 1 moves nothing.
    list.emplace_back(Owner().Position(), Owner().Rotation(), velocity);
    Engine::RaycastHit ground;
    if (groundDetection && IsGrounded(list.front(), ground))
        list.front().AlignVelocityToSurface(ground);

    for (int index = 1; index < maximumSteps; ++index) {
        const Step last = list.back();
        if (glm::length(last.velocity) < kEpsilon)
            break;
        const auto hit = StepCapsuleCast(last, deltaTime);
        if (!hit) {
            // With nothing in the way the rest is travelled at once. If the steps run out at a
            // contact instead, the motion still left is dropped.
            list.emplace_back(last, deltaTime);
            break;
        }
        const bool isGround = SurfaceIsGround(*hit);
        Step next(last, deltaTime, *hit, isGround);
        if (!isGround && groundDetection && IsGrounded(last, ground)) {
            // Walking into a wall on the ground: along the crease of the two.
            const Vec3 direction = Base::Normalized(last.velocity);
            // The cross product lies in both planes, so the motion neither climbs the wall nor
            // digs into the ground; its sign is then chosen to lead forwards. Speed is reduced by
            // the wall's plane and again by the dot product: at 45 degrees into an upright wall on
            // level ground, half of what was left remains.
            Vec3 crease = glm::cross(ground.normal, hit->normal);
            if (glm::dot(direction, crease) < 0)
                crease = -crease;
            next.velocity = crease * (glm::dot(direction, crease) * glm::length(next.velocity));
        }
        list.push_back(next);
    }
}

void BaseCharacterController3D::ApplyLastStep() {
    if (_steps.empty())
        return;
    Owner().SetPosition(_steps.back().position);
    Owner().SetRotation(_steps.back().rotation);
}

void BaseCharacterController3D::Move(Vec3 value) {
    // The value stays in force: LateUpdate goes on moving by it until it is changed.
    velocity = value;
    Move();
}

void BaseCharacterController3D::Move() {
    GetSteps(Engine::Time::Delta());
    ApplyLastStep();
}

void BaseCharacterController3D::ComputePenetration() {
    const float radius = penetrationCapsuleCollider->Radius() + kDefaultContactOffset;
    penetrationColliders = Engine::Physics::OverlapCapsule(GetCapsuleBottomSpherePosition(),
                                                           GetCapsuleTopSpherePosition(), radius, layerMask);
    Vec3 sum(0);
    bool reported = false;
    for (const Engine::Ref<Engine::Collider>& other : penetrationColliders) {
        if (const auto penetration =
                Engine::Physics::ComputePenetration(*penetrationCapsuleCollider, Owner().Position(), Owner().Rotation(),
                                                    *other, other->Owner().Position(), other->Owner().Rotation())) {
            // Each push is measured from the same unmoved place and the sum applied once, so the
            // order of the colliders does not matter.
            sum += penetration->direction * penetration->distance;
            reported = true;
        }
    }
    if (reported)
        Owner().SetPosition(Owner().Position() + sum);
}

void BaseCharacterController3D::SnapToGround() {
    if (!snapToGround || !isGrounded)
        return;
    // The gap left is one contact offset along the normal, which is longer straight down on a
    // slope: two offsets at 60 degrees. Ground nearer than that gives a negative distance and
    // lifts the character.
    const float facing = std::clamp(glm::dot(Base::kUp, groundHit.normal), 0.001f, 1.f);
    const float distance = groundHit.distance - kDefaultContactOffset / facing;
    Owner().SetPosition(Owner().Position() - Base::kUp * distance);
}

void BaseCharacterController3D::RefreshPenetrationCapsuleCollider() {
    if (!capsuleCollider)
        return;
    if (!penetrationCapsuleCollider)
        penetrationCapsuleCollider = &Owner().Add<Engine::CapsuleCollider>();
    // One offset on the radius and two on the height leave the spine as it was, so this matches
    // the capsule that ComputePenetration searches with. The values are copies: after a change to
    // the main capsule this must run again.
    penetrationCapsuleCollider->center = capsuleCollider->center;
    penetrationCapsuleCollider->SetRadius(capsuleCollider->Radius() + kDefaultContactOffset);
    penetrationCapsuleCollider->SetHeight(capsuleCollider->Height() + 2 * kDefaultContactOffset);
}

// Without a capsule there is nothing to move.
void BaseCharacterController3D::LateUpdate() {
    if (!capsuleCollider || !penetrationCapsuleCollider)
        return;
    Move();
    ComputePenetration();
    // Tested after the push, because the distance in groundHit must hold for the place
    // SnapToGround starts from.
    isGrounded = IsGrounded(groundHit);
    SnapToGround();
}

}  // namespace Hollowpine
