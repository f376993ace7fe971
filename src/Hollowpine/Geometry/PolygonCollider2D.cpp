/*
 * Tests points against a flat polygon and finds the shortest move that brings an inner point to
 * its edge. Both work on WorldPaths, a shifted copy made at each call. The two PushOutPoint forms
 * share PushOut and differ in the starting limit on length and in the pushes they accept.
 */
#include "Hollowpine/Geometry/PolygonCollider2D.h"

#include "Base/Maths.h"
#include "Engine/Scene/SceneObject.h"
#include "Hollowpine/Maths/EnhancedMath.h"

#include <cmath>
#include <limits>

namespace Hollowpine {

using Base::Vec2;

REGISTER(PolygonCollider2D)

namespace {

Vec2 NearestOnEdge(Vec2 from, Vec2 to, Vec2 point) {
    return Vec2(
        EnhancedMath::GetNearestPointOnFiniteLine(Base::Vec3(from, 0), Base::Vec3(to, 0), Base::Vec3(point, 0)));
}

// Counter-clockwise positive, in [-180, 180]. A turn of no side (straight ahead or straight back) counts as positive,
// also when the cross product comes out as -0, which atan2 would take for -180.
float SignedAngle(Vec2 from, Vec2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    // From (1, 0) to (0, -1) the cross product is -1 and the dot product 0, so the angle is 90 and
    // is returned as -90.
    const float angle = std::atan2(std::fabs(cross), glm::dot(from, to)) * Base::kRadToDeg;
    return cross < 0 ? -angle : angle;
}

// bestLength is first the limit and then the shortest push so far. On a tie the earlier edge
// stays. When no edge is accepted the result is (0, 0), the same as for a point outside.
template <class Accepts>
Vec2 PushOut(const PolygonCollider2D& collider, Vec2 point, float bestLength, Accepts accepts) {
    if (!collider.OverlapPoint(point))
        return {0, 0};
    Vec2 best{0, 0};
    for (const std::vector<Vec2>& path : collider.WorldPaths()) {
        for (size_t index = 0; index < path.size(); ++index) {
            // The remainder joins the last vertex to the first, which closes the path.
            const Vec2 push = NearestOnEdge(path[index], path[(index + 1) % path.size()], point) - point;
            const float length = glm::length(push);
            if (length < bestLength && accepts(push)) {
                best = push;
                bestLength = length;
            }
        }
    }
    return best;
}

}  // namespace

std::vector<std::vector<Vec2>> PolygonCollider2D::WorldPaths() const {
    const Vec2 shift = Vec2(Owner().Position()) + offset;
    std::vector<std::vector<Vec2>> world = paths;
    for (std::vector<Vec2>& path : world) {
        for (Vec2& vertex : path)
            vertex += shift;
    }
    return world;
}

bool PolygonCollider2D::OverlapPoint(Vec2 point) const {
    bool inside = false;
    for (const std::vector<Vec2>& path : WorldPaths()) {
        // previous starts at the last vertex, for the closing edge. In an empty path it wraps to a
        // huge value, but the loop never runs.
        for (size_t index = 0, previous = path.size() - 1; index < path.size(); previous = index++) {
            const Vec2 a = path[index];
            const Vec2 b = path[previous];
            // Each edge crossed to the right of the point flips the answer. In a square from (0,
            // 0) to (4, 4), the point (1, 2) crosses one edge and is inside, while (-1, 2) crosses
            // two and is outside. Level edges fail the first test, so b.y - a.y is not 0 in the
            // division.
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}

Vec2 PushOutPoint(const PolygonCollider2D& collider, Vec2 point) {
    return PushOut(collider, point, std::numeric_limits<float>::max(), [](Vec2) { return true; });
}

Vec2 PushOutPoint(const PolygonCollider2D& collider, Vec2 point, Vec2 rangeStart, float rangeAngle) {
    return PushOut(collider, point, 10000, [&](Vec2 push) {
        const float angle = SignedAngle(rangeStart, push);
        return angle >= 0 && angle <= rangeAngle;
    });
}

}  // namespace Hollowpine
