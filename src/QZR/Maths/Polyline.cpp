/*
 * Works on sampled polylines, taking each pair of neighbouring points as a segment; lists of fewer
 * than two points have none. Both queries expect points in the space of their other argument,
 * which is what ToWorld is for.
 */
#include "QZR/Maths/Polyline.h"

#include "Engine/Scene/SceneObject.h"
#include "Hollowpine/Maths/EnhancedMath.h"

#include <limits>

namespace QZR::Polyline {

using Base::Vec3;

std::vector<Vec3> ToWorld(const Engine::SceneObject& object, std::span<const Vec3> localPoints) {
    std::vector<Vec3> world;
    for (const Vec3& point : localPoints)
        world.push_back(object.TransformPoint(point));
    return world;
}

Vec3 NearestPoint(std::span<const Vec3> worldPoints, Vec3 point) {
    Vec3 best{0};
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t index = 1; index < worldPoints.size(); ++index) {
        const Vec3 candidate =
            Hollowpine::EnhancedMath::GetNearestPointOnFiniteLine(worldPoints[index - 1], worldPoints[index], point);
        const float distance = glm::distance(candidate, point);
        // Strictly less, so that a later segment at the same distance does not replace the
        // earlier.
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<Vec3> PlaneCrossings(std::span<const Vec3> worldPoints, const Plane& plane, int maxCount) {
    std::vector<Vec3> crossings;
    for (size_t index = 1; index < worldPoints.size(); ++index) {
        const Vec3 from = worldPoints[index - 1];
        const Vec3 along = worldPoints[index] - from;
        const Vec3 direction = Base::Normalized(along);
        // A segment too short to normalise has a zero direction, so it is skipped here with those
        // parallel to the plane.
        const float facing = glm::dot(direction, plane.normal);
        if (facing == 0)
            continue;
        // A crossing at the very start belongs to the segment before, which ends there.
        const float reach = -plane.Distance(from) / facing;
        // Start excluded and end included, so a crossing on a shared point counts once; one on the
        // path's very first point is not reported. A start at distance -2 with facing 0.5 has
        // reach 4, and is kept if the segment is at least that long.
        if (reach <= 0 || reach > glm::length(along))
            continue;
        crossings.push_back(from + direction * reach);
        // A maxCount of 0 or less sets no limit.
        if (maxCount >= 1 && std::ssize(crossings) >= maxCount)
            break;
    }
    return crossings;
}

}  // namespace QZR::Polyline
