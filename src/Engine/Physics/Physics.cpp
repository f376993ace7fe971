#include "Engine/Physics/Physics.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine::Physics {

std::optional<RaycastHit> Raycast(const Base::Ray& ray, float maxDistance, int layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Base::Ray& ray, float maxDistance, int layerMask) {
    const Base::Ray unit{ray.origin, Base::Normalized(ray.direction)};
    std::vector<RaycastHit> hits;
    if (unit.direction == Vec3(0))
        return hits;
    Scene::ForEach<Collider>([&](Collider& collider) {
        if (!collider.IsActiveAndEnabled() || (layerMask >> collider.Owner().Layer() & 1) == 0)
            return;
        if (const auto contact = collider.Intersect(unit); contact && contact->distance <= maxDistance)
            hits.push_back({collider, unit.At(contact->distance), contact->normal, contact->distance});
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace Engine::Physics
