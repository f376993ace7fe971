#pragma once

#include "Base/Maths.h"
#include "Engine/Physics/Collider.h"

#include <vector>

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// Rays against the enabled colliders of active objects. A layer mask has a bit for each layer.
namespace Physics {

inline constexpr int kAllLayers = -1;

// The nearest hit.
std::optional<RaycastHit> Raycast(const Base::Ray& ray, float maxDistance = Base::kInfinity,
                                  int layerMask = kAllLayers);
// The nearest first.
std::vector<RaycastHit> RaycastAll(const Base::Ray& ray, float maxDistance = Base::kInfinity,
                                   int layerMask = kAllLayers);

}  // namespace Physics
}  // namespace Engine
