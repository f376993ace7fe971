/*
 * Answers questions about segments, rays and spheres. The 2D part solves for the meeting point
 * with cross products; the 3D part projects a point onto a unit direction or relies on the
 * distance from a ray.
 */
#include "Hollowpine/Maths/EnhancedMath.h"

#include "Base/Maths.h"
#include "Hollowpine/Extensions/VectorExtensions.h"

namespace Hollowpine::EnhancedMath {
namespace {

using Base::Vec2;
using Base::Vec3;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

bool LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    intersection = {0, 0};
    const Vec2 first = p2 - p1;
    const Vec2 second = p4 - p3;
    const float turn = Cross(first, second);
    // Zero means parallel directions, or a segment of no length; this return also keeps the
    // divisions below from dividing by zero.
    if (turn == 0)
        return false;
    // Both results are shares of a segment's length, so a meeting needs both within 0 to 1, ends
    // included. For (0,0)-(4,0) and (1,-1)-(1,1), `turn` is 8 and the shares are 2/8 and 4/8,
    // which puts the meeting at (1, 0).
    const float alongFirst = Cross(p3 - p1, second) / turn;
    const float alongSecond = Cross(p3 - p1, first) / turn;
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1)
        return false;
    intersection = p1 + first * alongFirst;
    return true;
}

bool LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    Vec2 unused;
    return LineSegmentsIntersection(p1, p2, p3, p4, unused);
}

float DistanceToLine(const Base::Ray& ray, Vec3 point) {
    return DistanceFromRay(ray, point);
}

float PointDistanceToLine(Vec3 origin, Vec3 direction, Vec3 point) {
    return DistanceFromRay({origin, direction}, point);
}

Vec3 GetNearestPointOnInfiniteLine(Vec3 origin, Vec3 direction, Vec3 point) {
    const Vec3 unit = Base::Normalized(direction);
    return origin + unit * glm::dot(point - origin, unit);
}

Vec3 GetNearestPointOnFiniteLine(Vec3 origin, Vec3 end, Vec3 point) {
    const Vec3 unit = Base::Normalized(end - origin);
    // The projection is a length from `origin`, so clamping it to the segment's length makes
    // points beyond either end answer with that end.
    return origin + unit * Base::Clamp(glm::dot(point - origin, unit), 0, glm::length(end - origin));
}

bool RayIntersectsSphere(const Base::Ray& ray, Vec3 center, float radius) {
    // The dot product is negative when the centre is behind the origin, a case the distance test
    // alone would not tell apart. A radius of 0 or less is never hit.
    return radius > 0 && glm::dot(center - ray.origin, ray.direction) >= 0 && DistanceFromRay(ray, center) <= radius;
}

}  // namespace Hollowpine::EnhancedMath
