#pragma once

#include "Base/Maths.h"
#include "Engine/Physics/Collider.h"

#include <vector>

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;  // out of the collider that was hit
    float distance = 0;
};

// Queries of the one physics world, which holds the enabled colliders of active objects. Each query sees the colliders
// as they stand, though only those that moved or changed size since the last query are brought up to date. A layer
// mask has a bit for each layer.
namespace Physics {

inline constexpr int kAllLayers = -1;
// How far short of a surface a moving shape should stop, so that the next cast does not start touching it.
inline constexpr float kDefaultContactOffset = 0.01f;

// The nearest hit.
std::optional<RaycastHit> Raycast(const Base::Ray& ray, float maxDistance = Base::kInfinity,
                                  int layerMask = kAllLayers);
// The nearest first.
std::vector<RaycastHit> RaycastAll(const Base::Ray& ray, float maxDistance = Base::kInfinity,
                                   int layerMask = kAllLayers);

// A sphere moved from `origin` along `direction`: the first collider that it meets, and where. A collider that the
// sphere already overlaps at the start is met at distance 0 when the move goes further into it, and not at all when
// the move leads along it or out of it.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = Base::kInfinity,
                                     int layerMask = kAllLayers);
// Each collider met once, the nearest first.
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = Base::kInfinity,
                                      int layerMask = kAllLayers);
// A capsule through the two sphere centres, moved the same way.
std::optional<RaycastHit> CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                      float maxDistance = Base::kInfinity, int layerMask = kAllLayers);
std::vector<RaycastHit> CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                       float maxDistance = Base::kInfinity, int layerMask = kAllLayers);

// The colliders that the shape overlaps, oldest first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers);
std::vector<Ref<Collider>> OverlapCapsule(Vec3 point1, Vec3 point2, float radius, int layerMask = kAllLayers);

struct Penetration {
    Vec3 direction;  // of length 1: the way to move the first collider out of the second
    float distance;
};
// With each collider's shape placed at the pose given instead of its object's (its centre and scale still apply).
// None when the two do not overlap.
std::optional<Penetration> ComputePenetration(const Collider& first, Vec3 firstPosition, Quat firstRotation,
                                              const Collider& second, Vec3 secondPosition, Quat secondRotation);

}  // namespace Physics
}  // namespace Engine
