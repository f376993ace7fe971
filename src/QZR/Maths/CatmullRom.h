#pragma once

#include "Base/Geometry.h"

#include <limits>

// One segment of the uniform Catmull-Rom spline, from p1 at t = 0 to p2 at t = 1, shaped at its ends by p0 and p3,
// with its derivatives and curvature. t is never clamped. With C1 = p2 - p0, C2 = 2 p0 - 5 p1 + 4 p2 - p3 and
// C3 = -p0 + 3 p1 - 3 p2 + p3, the point is (2 p1 + C1 t + C2 t² + C3 t³) / 2.
namespace QZR {

namespace CatmullRomDetail {

template <class T>
T Point(const T& p0, const T& p1, const T& p2, const T& p3, float t) {
    const T c1 = p2 - p0;
    const T c2 = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const T c3 = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (2.0f * p1 + (c1 + (c2 + c3 * t) * t) * t);
}

template <class T>
T FirstDerivative(const T& p0, const T& p1, const T& p2, const T& p3, float t) {
    const T c1 = p2 - p0;
    const T c2 = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const T c3 = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (c1 + 2.0f * c2 * t + 3.0f * c3 * t * t);
}

template <class T>
T SecondDerivative(const T& p0, const T& p1, const T& p2, const T& p3, float t) {
    const T c2 = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const T c3 = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (2.0f * c2 + 6.0f * c3 * t);
}

inline constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

// The step of t that covers a distance at the curve's present speed, to first order.
template <class T>
float WorldToSpline(const T& p0, const T& p1, const T& p2, const T& p3, float t, float worldDistance) {
    float speed = glm::length(FirstDerivative(p0, p1, p2, p3, t));
    if (speed < kSmallest)
        speed = kSmallest;
    return worldDistance / speed;
}

inline float Turn(Base::Vec3 d1, Base::Vec3 d2) {
    return glm::length(glm::cross(d1, d2));
}

inline float Turn(Base::Vec2 d1, Base::Vec2 d2) {
    const float turn = d1.x * d2.y - d1.y * d2.x;
    return turn < 0 ? -turn : turn;
}

// The largest float where the curve stands still.
template <class T>
float Curvature(const T& p0, const T& p1, const T& p2, const T& p3, float t) {
    const T d1 = FirstDerivative(p0, p1, p2, p3, t);
    const float speed = glm::length(d1);
    if (speed < kSmallest)
        return std::numeric_limits<float>::max();
    return Turn(d1, SecondDerivative(p0, p1, p2, p3, t)) / (speed * speed * speed);
}

}  // namespace CatmullRomDetail

template <class T>
concept CatmullRomVector = std::is_same_v<T, Base::Vec2> || std::is_same_v<T, Base::Vec3>;

// For points in space, or in the plane as CatmullRom2D, which is the same.
namespace CatmullRom {

template <CatmullRomVector Vector>
Vector Get(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3, float t) {
    return CatmullRomDetail::Point(p0, p1, p2, p3, t);
}

// On one coordinate.
inline float Get(float p0, float p1, float p2, float p3, float t) {
    return CatmullRomDetail::Point(p0, p1, p2, p3, t);
}

template <CatmullRomVector Vector>
Vector GetFirstDerivative(const Vector& P0, const Vector& P1, const Vector& P2, const Vector& P3, float t) {
    return CatmullRomDetail::FirstDerivative(P0, P1, P2, P3, t);
}

template <CatmullRomVector Vector>
Vector GetSecondDerivative(const Vector& P0, const Vector& P1, const Vector& P2, const Vector& P3, float t) {
    return CatmullRomDetail::SecondDerivative(P0, P1, P2, P3, t);
}

template <CatmullRomVector Vector>
float WorldDistanceToSplineDistance(const Vector& P0, const Vector& P1, const Vector& P2, const Vector& P3, float t,
                                    float worldDistance) {
    return CatmullRomDetail::WorldToSpline(P0, P1, P2, P3, t, worldDistance);
}

template <CatmullRomVector Vector>
float GetCurvature(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3, float t) {
    return CatmullRomDetail::Curvature(p0, p1, p2, p3, t);
}

inline float sqr(float v) {
    return v * v;
}

}  // namespace CatmullRom

namespace CatmullRom2D = CatmullRom;

}  // namespace QZR
