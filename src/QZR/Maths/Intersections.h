#pragma once

#include "QZR/Maths/Plane.h"

// Where planes, spheres and lines meet. Each works it all out when it is made, and then only holds the answer.
// Nothing is guarded beyond what is said: a zero direction or parallel lines give values that are not finite.
namespace QZR {

class PlanePlaneIntersection {
public:
    enum class Type { None, Line, Plane };

    PlanePlaneIntersection(const QZR::Plane& p0, const QZR::Plane& p1);

    Type type = Type::None;
    // A point of the common line and its direction; zero unless the type is Line.
    Base::Vec3 O{0};
    Base::Vec3 D{0};
};

class PlaneSphereIntersection {
public:
    enum class eType { None, Circle, Point };

    PlaneSphereIntersection(const QZR::Plane& p, Base::Vec3 center, float radius);

    const Base::Vec3& normal() const { return plane.normal; }
    // The nearest point of the circle; its centre for a point over the centre.
    Base::Vec3 ProjectOnCircle(Base::Vec3 P) const;

    eType type = eType::None;
    // From the sphere's centre to the plane, signed.
    float distance = 0;
    // The centre of the circle.
    Base::Vec3 onPlane;
    float circleRadius = 0;
    QZR::Plane plane;
};

// The line O + t D, which runs both ways.
class LineSphereIntersection {
public:
    enum class eType { None, OnePoint, TwoPoints };

    LineSphereIntersection(Base::Vec3 O, Base::Vec3 D, Base::Vec3 C, float R);

    eType type = eType::None;
    // With t0 < t1. Without a meeting, all infinite.
    Base::Vec3 I0;
    Base::Vec3 I1;
    float t0 = 0;
    float t1 = 0;
};

// The ray O + t D: the nearer crossing ahead, the way out from inside, or the crossing nearest behind.
class RaySphereIntersection {
public:
    enum class eType { None, InFront, Behind };

    RaySphereIntersection(Base::Vec3 O, Base::Vec3 D, Base::Vec3 C, float R);

    eType type = eType::None;
    Base::Vec3 I{0};
    float t = 0;
};

// The nearest points of line A (from A1 through A2) and line B. Set the four ends, then ComputeDistance.
struct DistanceBetween2Lines {
    float ComputeDistance();

    // Whether each nearest point lies between the two ends given for its line.
    bool OnA() const { return FA >= 0 && FA <= 1; }
    bool OnB() const { return FB >= 0 && FB <= 1; }
    float LengthA() const { return glm::length(A2 - A1); }
    float LengthB() const { return glm::length(B2 - B1); }

    Base::Vec3 A1, A2, B1, B2;
    // PA = A1 + FA (A2 - A1), and so for B.
    Base::Vec3 PA, PB;
    float FA = 0;
    float FB = 0;
};

}  // namespace QZR
