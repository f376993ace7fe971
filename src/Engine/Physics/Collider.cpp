/*
 * Ties a collider's physics body to the component's life and finds where rays enter boxes, spheres
 * and capsules. The body is made on the first enable, detached on disable and kept for the next;
 * moves and new sizes only mark it stale. The Intersect methods work from the object's current
 * transform instead of the body. They give nothing for a ray that starts inside or points away,
 * and the sphere and capsule need a ray direction of unit length.
 */
#include "Engine/Physics/Collider.h"

#include "Base/Maths.h"
#include "Engine/Physics/Body.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER(BoxCollider)
REGISTER(SphereCollider)
REGISTER(CapsuleCollider)

Collider::Collider() = default;
// Defined here, where Body is a complete type: the header only declares it, and unique_ptr needs
// the whole type to delete it.
Collider::~Collider() = default;

void Collider::OnEnable() {
    if (!body)
        body = std::make_unique<Physics::Body>(*this);
    body->Attach();
    WatchPose(true);
}

void Collider::OnDisable() {
    // Watching ends before the body is detached, the reverse of OnEnable, so a pose change does
    // not mark a detached body.
    WatchPose(false);
    if (body)
        body->Detach();
}

void Collider::OnPoseStale() {
    body->MarkStale();
}

void Collider::Resized() {
    // Sizes can be set before the first enable, when there is no body yet.
    if (body)
        body->MarkStale();
}

// Cuts the ray with the three pairs of faces; it hits if the last entry comes no later than the
// first exit. For a box of size 1 centred 5 ahead, the entry is 4.5 and the exit 5.5.
std::optional<Collider::Contact> BoxCollider::Intersect(const Base::Ray& ray) const {
    const Mat4& matrix = Owner().WorldMatrix();
    const Vec3 toCenter = Owner().TransformPoint(center) - ray.origin;
    Contact entry{-Base::kInfinity};
    float exit = Base::kInfinity;

    for (int index = 0; index < 3; ++index) {
        const float scale = glm::length(Vec3(matrix[index]));
        // An axis scaled to nothing has no direction to normalize, so a box flattened this way is
        // not hit.
        if (scale == 0)
            return {};
        const Vec3 axis = Vec3(matrix[index]) / scale;
        const float half = std::abs(size[index]) * scale / 2;
        const float offset = glm::dot(axis, toCenter);
        const float speed = glm::dot(axis, ray.direction);
        // The ray runs parallel to these faces: it is either between them for its whole length or
        // misses the box. Dividing by the speed would be by zero.
        if (speed == 0) {
            if (std::abs(offset) > half)
                return {};
            continue;
        }
        // Signed like the speed, so that `offset - lead` is the face met first from either side.
        // With speed -1, offset -5 and half 0.5 the entry is again 4.5.
        const float lead = std::copysign(half, speed);
        if (const float distance = (offset - lead) / speed; distance > entry.distance)
            entry = {distance, speed > 0 ? -axis : axis};
        exit = std::min(exit, (offset + lead) / speed);
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Collider::Contact> SphereCollider::Intersect(const Base::Ray& ray) const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float reach = radius * std::max({scale.x, scale.y, scale.z});
    const Vec3 middle = Owner().TransformPoint(center);
    // The distance along the ray to its closest point to the centre. With that at 5, a miss of 0.6
    // and a reach of 1, half the chord is 0.8 and the entry 4.2.
    const float nearest = glm::dot(middle - ray.origin, ray.direction);
    const float miss = glm::distance(ray.At(nearest), middle);
    // Also turns away a sphere of radius 0, so the normal is not divided by zero below.
    if (miss >= reach)
        return {};
    const float distance = nearest - std::sqrt(reach * reach - miss * miss);
    if (distance < 0)
        return {};
    return Contact{distance, (ray.At(distance) - middle) / reach};
}

CapsuleCollider::Segment CapsuleCollider::WorldSegment() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const int along = std::clamp(direction, 0, 2);
    const float reach = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The height includes both caps: height 2 and radius 0.5 put the centres 0.5 from the middle.
    // A height below the two radii gives 0, which leaves a sphere.
    const float half = std::max(height * scale[along] / 2 - reach, 0.f);
    Vec3 axis(0);
    // Divided by the scale because TransformPoint multiplies it back in.
    axis[along] = scale[along] > 0 ? half / scale[along] : 0;
    return {Owner().TransformPoint(center - axis), Owner().TransformPoint(center + axis), reach};
}

// The nearest of the entries into the cylinder between the two centres and into the two end spheres.
std::optional<Collider::Contact> CapsuleCollider::Intersect(const Base::Ray& ray) const {
    const Segment segment = WorldSegment();
    const float reach = segment.radius;
    const Vec3 axis = segment.top - segment.bottom;
    const float axisLength2 = glm::dot(axis, axis);
    const auto nearestOnAxis = [&](Vec3 point) {
        const float along = axisLength2 > 0 ? glm::dot(point - segment.bottom, axis) / axisLength2 : 0;
        return segment.bottom + axis * std::clamp(along, 0.f, 1.f);
    };
    if (reach <= 0 || glm::distance(ray.origin, nearestOnAxis(ray.origin)) < reach)
        return {};

    float best = Base::kInfinity;
    const Vec3 fromBottom = ray.origin - segment.bottom;
    const float axisAlongRay = glm::dot(axis, ray.direction);
    // Goes to 0 as the ray turns parallel to the axis. Such a ray can only enter through an end
    // sphere, so the cylinder is skipped.
    const float a = axisLength2 - axisAlongRay * axisAlongRay;
    if (axisLength2 > 0 && a > 1e-12f) {
        const float axisAlongOrigin = glm::dot(axis, fromBottom);
        const float b = axisLength2 * glm::dot(ray.direction, fromBottom) - axisAlongOrigin * axisAlongRay;
        const float c = axisLength2 * glm::dot(fromBottom, fromBottom) - axisAlongOrigin * axisAlongOrigin -
                        reach * reach * axisLength2;
        if (const float h = b * b - a * c; h >= 0) {
            const float distance = (-b - std::sqrt(h)) / a;
            // Measured along the axis times its length, so 0 to axisLength2 spans the two centres
            // without a division. Entries beyond them belong to the spheres.
            const float height = axisAlongOrigin + distance * axisAlongRay;
            if (distance >= 0 && height > 0 && height < axisLength2)
                best = distance;
        }
    }
    for (const Vec3& end : {segment.bottom, segment.top}) {
        const float nearest = glm::dot(end - ray.origin, ray.direction);
        const float miss = glm::distance(ray.At(nearest), end);
        if (miss < reach) {
            const float distance = nearest - std::sqrt(reach * reach - miss * miss);
            // The smallest entry wins, so the part of a sphere hidden inside the cylinder does not
            // count: the ray meets the cylinder first.
            if (distance >= 0)
                best = std::min(best, distance);
        }
    }
    if (best == Base::kInfinity)
        return {};
    const Vec3 point = ray.At(best);
    // Points away from the nearest point of the axis, which gives the right normal on the cylinder
    // and on both caps.
    return Contact{best, Base::Normalized(point - nearestOnAxis(point))};
}

}  // namespace Engine
