#pragma once

#include "Base/Curve.h"
#include "Engine/Forward.h"
#include "Hollowpine/Maths/EnhancedMath.h"

// The framework's maths for cameras and motion. Where it does just what the toolkit's class of the same name does,
// it is that class's function; the rest differ in a detail that is noted. Angles are degrees.
namespace QZR::EnhancedMath {

inline constexpr float inch2cm = 2.54f;
inline constexpr float unitPerSec2KmPerHour = 3.6f;
inline constexpr float kmPerHour2UnitPerSec = 0.2777778f;

using Hollowpine::EnhancedMath::Corners;

// From 0 to 1, and from 1 to 0.
inline Base::Curve easeIn() {
    return Hollowpine::EnhancedMath::EaseIn();
}
inline Base::Curve easeOut() {
    return Hollowpine::EnhancedMath::EaseOut();
}

using Hollowpine::EnhancedMath::Damp;
using Hollowpine::EnhancedMath::GetDistanceFromFrustumHeight;
using Hollowpine::EnhancedMath::GetFrustumAtDistance;
using Hollowpine::EnhancedMath::GetNearestPointOnFiniteLine;
using Hollowpine::EnhancedMath::GetNearestPointOnInfiniteLine;
using Hollowpine::EnhancedMath::GetRectCorners;
using Hollowpine::EnhancedMath::GetScreenFrustumAtDistance;
using Hollowpine::EnhancedMath::IntClamp;
using Hollowpine::EnhancedMath::IntPow;

// p4 may be a point in space; its z is not looked at.
bool LineSegmentsIntersection(Base::Vec2 p1, Base::Vec2 p2, Base::Vec2 p3, Base::Vec3 p4, Base::Vec2& intersection);
bool LineSegmentsIntersection(Base::Vec2 p1, Base::Vec2 p2, Base::Vec2 p3, Base::Vec3 p4);

Base::Vec2 GetCameraFrustumAtDistance(const Engine::Camera& camera, float distance);
Corners GetFrustumCorners(Base::Vec3 position, Base::Quat rotation, float fov, float aspect, float distance);
Corners GetFrustumCorners(Base::Vec3 position, Base::Quat rotation, const Engine::Camera& camera, float distance);
// Centred `distance` ahead of the camera, turned as it is.
Corners GetFrustumCorners(const Engine::Camera& camera, float distance);

// Unlike the toolkit's, it is 1 on the two axes rather than for a zero scale.
float EnhancedPerlinNoise(float x, float y, float scale, float mag, float power);

float DistanceToLine(const Base::Ray& ray, Base::Vec3 point);
// The distance only when `direction` is of length 1.
float PointDistanceToLine(Base::Vec3 origin, Base::Vec3 direction, Base::Vec3 point);

// value + (target - value) × acceleration + elasticity × velocity, both factors clamped to [0, 1]; the velocity
// becomes the step just taken.
template <class T>
    requires std::is_same_v<T, float> || std::is_same_v<T, Base::Vec2> || std::is_same_v<T, Base::Vec3>
T ElasticLerp(T value, T target, float acceleration, T& velocity, float elasticity) {
    return Hollowpine::EnhancedMath::ElasticLerp(value, target, acceleration, velocity, elasticity);
}
// The turning form keeps as its velocity the whole turn of the step, measured back from the new rotation.
Base::Quat ElasticLerp(Base::Quat value, Base::Quat target, float acceleration, Base::Quat& velocity, float elasticity);

}  // namespace QZR::EnhancedMath
