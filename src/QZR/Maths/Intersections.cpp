/*
 * Solves each meeting in closed form, from dot and cross products and, for lines with spheres, the
 * discriminant of a quadratic in t. The constructors sort out the case first and fill the fields
 * that belong to it, so a caller reads the type before the rest. The two-line distance instead
 * reads its four ends anew at each call.
 */
#include "QZR/Maths/Intersections.h"

#include "Base/Maths.h"

#include <cmath>
#include <limits>

namespace QZR {

using Base::Vec3;

namespace {

float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

}  // namespace

PlanePlaneIntersection::PlanePlaneIntersection(const QZR::Plane& p0, const QZR::Plane& p1) {
    const float a = glm::dot(p0.normal, p1.normal);
    const float c0 = p0.distanceToOrigin;
    const float c1 = p1.distanceToOrigin;
    // Normals within about 0.8° count as parallel. Opposite normals describe one plane with
    // opposite distances, hence the sign: (0, 1, 0) with -2 and (0, -1, 0) with 2 are 0 apart.
    if (std::fabs(a) >= 0.9999f) {
        const float apart = c0 - Base::Sign(a) * c1;
        type = apart * apart < 1e-6f ? Type::Plane : Type::None;
        return;
    }
    type = Type::Line;
    // The return above keeps this divisor from zero. O is built from the two normals alone, which
    // makes it the point of the line nearest the origin.
    const float b = 1 / (1 - a * a);
    O = b * ((a * c0 - c1) * p1.normal + (a * c1 - c0) * p0.normal);
    D = Base::Normalized(glm::cross(p0.normal, p1.normal));
}

// `onPlane` is computed from `distance`, so that field must stay declared before it.
PlaneSphereIntersection::PlaneSphereIntersection(const QZR::Plane& p, Vec3 center, float radius)
    : distance(p.Distance(center)), onPlane(center - p.normal * distance), plane(p) {
    if (radius * radius > distance * distance) {
        type = eType::Circle;
        // Pythagoras: radius 5 at distance 3 cuts a circle of radius 4.
        circleRadius = std::sqrt(radius * radius - distance * distance);
        return;
    }
    // On either side: a sphere that touches the plane from behind touches it all the same.
    type = std::fabs(std::fabs(distance) - radius) < 1e-5f ? eType::Point : eType::None;
}

Vec3 PlaneSphereIntersection::ProjectOnCircle(Vec3 P) const {
    const Vec3 projected = P - plane.normal * (glm::dot(plane.normal, P) + plane.distanceToOrigin);
    return onPlane + Base::Normalized(projected - onPlane) * circleRadius;
}

// For O = (0, 0, -5), D = (0, 0, 1), C at the origin and R = 3, a2 is 2, e is 10 and disc is 36,
// so t0 = 2 and t1 = 8. D may have any length; t is counted in lengths of D.
LineSphereIntersection::LineSphereIntersection(Vec3 O, Vec3 D, Vec3 C, float R) {
    const float a2 = 2 * LengthSquared(D);
    const float e = -2 * glm::dot(D, O - C);
    const float disc = e * e - 2 * a2 * (LengthSquared(O - C) - R * R);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (disc < 0) {
        I0 = I1 = Vec3(kInfinity);
        t0 = t1 = kInfinity;
        return;
    }
    // Negative values have returned already, so a touch is a disc from 0 up to 1e-4.
    if (std::fabs(disc) < 1e-4f) {
        type = eType::OnePoint;
        t0 = t1 = e / a2;
    } else {
        type = eType::TwoPoints;
        t0 = (e - std::sqrt(disc)) / a2;
        t1 = (e + std::sqrt(disc)) / a2;
    }
    I0 = O + t0 * D;
    I1 = O + t1 * D;
}

RaySphereIntersection::RaySphereIntersection(Vec3 O, Vec3 D, Vec3 C, float R) {
    const Vec3 toCenter = C - O;
    const float a2 = 2 * LengthSquared(D);
    const float f = 2 * glm::dot(D, toCenter);
    const float g = f * f + 2 * a2 * (R * R - LengthSquared(toCenter));
    if (g < 0)
        return;
    const float h = std::sqrt(g);
    // When f >= h neither root is negative and the smaller is the nearer. Otherwise the larger one
    // is taken: the way out from inside, or the crossing least far behind. With a unit D and R =
    // 3, starting 5 before the centre gives 2, at the centre 3, and 5 past it -2.
    t = f >= h ? (f - h) / a2 : (f + h) / a2;
    type = t >= 0 ? eType::InFront : eType::Behind;
    I = O + t * D;
}

float DistanceBetween2Lines::ComputeDistance() {
    const Vec3 dA = A2 - A1;
    const Vec3 dB = B2 - B1;
    const Vec3 n = glm::cross(dA, dB);
    const float l = LengthSquared(n);
    const Vec3 w = B1 - A1;
    FA = glm::dot(glm::cross(w, dB), n) / l;
    PA = A1 + FA * dA;
    FB = glm::dot(glm::cross(w, dA), n) / l;
    PB = B1 + FB * dB;
    return glm::length(PB - PA);
}

}  // namespace QZR
