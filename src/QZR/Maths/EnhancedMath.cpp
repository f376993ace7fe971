/*
 * Mostly hands work to the toolkit's functions of the same purpose, dropping z or swapping a
 * camera for its frustum size on the way. The camera forms of the corners share one path: the size
 * at the distance is asked first, then a rectangle of that size is laid out around a centre. The
 * noise, the two line distances and the turning form of ElasticLerp are worked out here.
 */
#include "QZR/Maths/EnhancedMath.h"

#include "Base/Maths.h"
#include "Base/Noise.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Hollowpine/Extensions/CameraExtensions.h"

#include <cmath>

namespace QZR::EnhancedMath {

using Base::Quat;
using Base::Vec2;
using Base::Vec3;

bool LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec3 p4, Vec2& intersection) {
    return Hollowpine::EnhancedMath::LineSegmentsIntersection(p1, p2, p3, Vec2(p4), intersection);
}

bool LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec3 p4) {
    return Hollowpine::EnhancedMath::LineSegmentsIntersection(p1, p2, p3, Vec2(p4));
}

Vec2 GetCameraFrustumAtDistance(const Engine::Camera& camera, float distance) {
    return Hollowpine::GetFrustumSizeAtDistance(camera, distance);
}

Corners GetFrustumCorners(Vec3 position, Quat rotation, float fov, float aspect, float distance) {
    return Hollowpine::EnhancedMath::GetFrustumCorners(position, rotation, fov, aspect, distance);
}

Corners GetFrustumCorners(Vec3 position, Quat rotation, const Engine::Camera& camera, float distance) {
    return GetRectCorners(position, rotation, GetCameraFrustumAtDistance(camera, distance));
}

// The centre is found by turning the forward axis with the camera's object and going `distance`
// along it.
Corners GetFrustumCorners(const Engine::Camera& camera, float distance) {
    const Engine::SceneObject& object = camera.Owner();
    const Quat rotation = object.Rotation();
    return GetRectCorners(object.Position() + rotation * Base::kForward * distance, rotation,
                          GetCameraFrustumAtDistance(camera, distance));
}

float EnhancedPerlinNoise(float x, float y, float scale, float mag, float power) {
    if (x == 0 || y == 0)
        return 1;
    return std::pow(mag * Base::GradientNoise(x / scale, y / scale), power);
}

// The cross product is as long as the distance times the direction's length. Points behind the
// origin are measured to the line too: with direction (0, 0, 1) from the origin, (3, 4, -5) gives
// 5.
float DistanceToLine(const Base::Ray& ray, Vec3 point) {
    return glm::length(glm::cross(ray.direction, point - ray.origin));
}

float PointDistanceToLine(Vec3 origin, Vec3 direction, Vec3 point) {
    return glm::length(glm::cross(direction, point - origin));
}

// Slerp from the identity takes a share of a turn. With target 90° away, both factors 0.5 and an
// identity velocity, the first call turns 45° and keeps that as velocity; the second adds 22.5° of
// step and 22.5° of carry and arrives. Turns multiply from the left, so the order of the factors
// matters.
Quat ElasticLerp(Quat value, Quat target, float acceleration, Quat& velocity, float elasticity) {
    const Quat identity{1, 0, 0, 0};
    const Quat step = Base::Slerp(identity, target * glm::inverse(value), acceleration);
    const Quat carried = Base::Slerp(identity, velocity, elasticity);
    const Quat next = carried * step * value;
    velocity = next * glm::inverse(value);
    return next;
}

}  // namespace QZR::EnhancedMath
