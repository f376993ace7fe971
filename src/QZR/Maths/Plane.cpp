/*
 * Builds a plane in one constructor that the three-point form and the sphere form both end in, so
 * the normal is made unit there. Distances, projections and reflections then rest on that unit
 * normal and on distanceToOrigin, and would be scaled wrongly if either were changed alone.
 */
#include "QZR/Maths/Plane.h"

#include "Base/Errors.h"
#include "QZR/Extensions/VectorExtensions.h"

#include <cmath>
#include <limits>

namespace QZR {

using Base::Vec3;

// The parameter hides the field: `this->normal` is the unit one, and must be set before the
// distance that is taken from it.
Plane::Plane(Vec3 normal, Vec3 point)
    : normal(Base::Normalized(normal)), distanceToOrigin(-glm::dot(point, this->normal)), onPlane(point) {
    tangent1 = Base::Normalized(glm::cross(Vector3Extensions::MostNormalAxis(this->normal), this->normal));
    tangent2 = Base::Normalized(glm::cross(tangent1, this->normal));
}

Plane::Plane(Vec3 p0, Vec3 p1, Vec3 p2) : Plane(GetNormal(p0, p1, p2), p0) {
    // The first point is repeated to close the outline.
    P = {p0, p1, p2, p0};
}

Vec3 Plane::P0Px(Vec3 p0, Vec3 px) {
    const Vec3 between = px - p0;
    const float length = glm::length(between);
    if (length < 0.001f)
        throw Base::ArgumentError("2 points are too close");
    return between / length;
}

Vec3 Plane::GetNormal(Vec3 p0, Vec3 p1, Vec3 p2) {
    const Vec3 a = P0Px(p0, p1);
    const Vec3 b = P0Px(p0, p2);
    // Both sides are unit vectors, so this is the cosine between them; above 0.999 they are within
    // about 2.6° of one line.
    if (std::fabs(glm::dot(a, b)) > 0.999f)
        throw Base::ArgumentError("The given points are aligned");
    return Base::Normalized(glm::cross(a, b));
}

Plane Plane::SphereBackPlaneSeenFromPosition(Vec3 O, Vec3 C, float r) {
    const Vec3 toCenter = C - O;
    const float m = glm::length(toCenter);
    const Vec3 unit = toCenter / m;
    // The point lies m - r² / m from O towards C, and the normal looks back at O. For m = 5 and r
    // = 3 that is 2.5 + 0.7 = 3.2.
    return {-unit, O + 0.5f * toCenter + unit * ((m * m * 0.5f - r * r) / m)};
}

float Plane::Distance(Vec3 p) const {
    return glm::dot(normal, p) + distanceToOrigin;
}

Vec3 Plane::ProjectedPoint(Vec3 p) const {
    return p - normal * Distance(p);
}

Vec3 Plane::SymetricPoint(Vec3 p) const {
    return p - 2 * Distance(p) * normal;
}

Vec3 Plane::ProjectedVector(Vec3 v) const {
    // Made once from the normal of that moment; a normal written later does not reach it.
    if (!project)
        project = Matrix4x4Extensions::Sub(Base::Mat4(1), Vector3Extensions::OuterProduct(normal, normal));
    return glm::mat3(*project) * v;
}

std::optional<Vec3> Plane::ProjectPointAlongDirection(Vec3 point, Vec3 direction) const {
    const float along = glm::dot(normal, direction);
    if (along * along < std::numeric_limits<float>::denorm_min())
        return std::nullopt;
    // The point may move against `direction`, as the quotient is signed.
    return point - direction * ((glm::dot(normal, point) + distanceToOrigin) / along);
}

void Plane::SetName(Vec3 position, std::string text) {
    namePos = position;
    name = std::move(text);
}

}  // namespace QZR
