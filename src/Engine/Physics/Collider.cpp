#include "Engine/Physics/Collider.h"

#include "Base/Maths.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER(BoxCollider)
REGISTER(SphereCollider)

std::optional<Collider::Contact> BoxCollider::Intersect(const Base::Ray& ray) const {
    const Mat4& matrix = Owner().WorldMatrix();
    const Vec3 toCenter = Owner().TransformPoint(center) - ray.origin;
    Contact entry{-Base::kInfinity};
    float exit = Base::kInfinity;

    for (int index = 0; index < 3; ++index) {
        const float scale = glm::length(Vec3(matrix[index]));
        if (scale == 0)
            return {};
        const Vec3 axis = Vec3(matrix[index]) / scale;
        const float half = std::abs(size[index]) * scale / 2;
        const float offset = glm::dot(axis, toCenter);
        const float speed = glm::dot(axis, ray.direction);
        if (speed == 0) {
            if (std::abs(offset) > half)
                return {};
            continue;
        }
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
    const float nearest = glm::dot(middle - ray.origin, ray.direction);
    const float miss = glm::distance(ray.At(nearest), middle);
    if (miss >= reach)
        return {};
    const float distance = nearest - std::sqrt(reach * reach - miss * miss);
    if (distance < 0)
        return {};
    return Contact{distance, (ray.At(distance) - middle) / reach};
}

}  // namespace Engine
