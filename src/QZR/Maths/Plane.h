#pragma once

#include "Base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace QZR {

// An oriented plane: every point x of it has dot(normal, x) + distanceToOrigin = 0. It keeps two tangents that
// span it with the normal, the point it was made through, and a label to show it by.
class Plane {
public:
    // The normal may have any length; one of 1e-5 or less gives a zero normal, as every normalising here does.
    Plane(Base::Vec3 normal, Base::Vec3 point);
    // Through three points, which become its outline. Throws ArgumentError when two are within 0.001 of each other
    // or the three lie on one line.
    Plane(Base::Vec3 p0, Base::Vec3 p1, Base::Vec3 p2);

    // Throw as the three-point constructor does.
    static Base::Vec3 GetNormal(Base::Vec3 p0, Base::Vec3 p1, Base::Vec3 p2);
    static Base::Vec3 P0Px(Base::Vec3 p0, Base::Vec3 px);
    // The plane of the circle along which the sight lines from O touch the sphere (C, r). O must not be C.
    static Plane SphereBackPlaneSeenFromPosition(Base::Vec3 O, Base::Vec3 C, float r);

    // Positive on the side the normal points to.
    float Distance(Base::Vec3 p) const;
    Base::Vec3 ProjectedPoint(Base::Vec3 p) const;
    Base::Vec3 SymetricPoint(Base::Vec3 p) const;
    // Without its part along the normal.
    Base::Vec3 ProjectedVector(Base::Vec3 v) const;
    // None for a direction along the plane.
    std::optional<Base::Vec3> ProjectPointAlongDirection(Base::Vec3 point, Base::Vec3 direction) const;
    void SetName(Base::Vec3 position, std::string text);

    Base::Vec3 normal;
    float distanceToOrigin = 0;
    Base::Vec3 tangent1;
    Base::Vec3 tangent2;
    Base::Vec3 onPlane;
    Base::Vec3 namePos{0};
    std::string name;
    // p0, p1, p2, p0 for a plane made through three points; empty otherwise.
    std::vector<Base::Vec3> P;

private:
    // I - n nᵀ, made on first use. A copy made before then does not share it.
    mutable std::optional<Base::Mat4> project;
};

}  // namespace QZR
