/*
 * Relates the height and width that a perspective camera sees to the distance it sees them at,
 * both ways, and places the corners of such a rectangle in the world. Everything scales from the
 * height seen at distance 1, which grows linearly with distance; widths come from heights through
 * the aspect ratio.
 */
#include "Hollowpine/Maths/EnhancedMath.h"

#include "Base/Maths.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Hollowpine/Extensions/VectorExtensions.h"

#include <cmath>

namespace Hollowpine::EnhancedMath {
namespace {

using Base::Quat;
using Base::Vec2;
using Base::Vec3;

float HeightAtUnitDistance(float fov) {
    // The tangent of half the angle gives half the height, hence the doubling. At 90 degrees this
    // is 2, so at distance 5 the view is 10 high and, with an aspect of 1.5, 15 wide.
    return 2 * std::tan(fov * Base::kDegToRad / 2);
}

}  // namespace

Vec2 GetFrustumAtDistance(float fov, float aspect, float distance) {
    const float height = distance * HeightAtUnitDistance(fov);
    return {height * aspect, height};
}

Vec2 GetScreenFrustumAtDistance(float fov, float distance) {
    return GetFrustumAtDistance(fov, Ratio(Engine::Screen::Size()), distance);
}

float GetDistanceFromFrustumHeight(float fov, float frustumHeight) {
    return frustumHeight / HeightAtUnitDistance(fov);
}

float GetDistanceFromFrustumHeight(const Engine::Camera& camera, float frustumHeight) {
    return GetDistanceFromFrustumHeight(camera.fieldOfView, frustumHeight);
}

float GetVerticalFitDistance(const Engine::Camera& camera, float frustumHeight) {
    return GetDistanceFromFrustumHeight(camera, frustumHeight);
}

float GetHorizontalFitDistance(const Engine::Camera& camera, float frustumWidth) {
    // Dividing by the aspect turns the width into the height that goes with it: a width of 15 at
    // 1.5 needs the distance for a height of 10.
    return GetDistanceFromFrustumHeight(camera, frustumWidth / camera.Aspect());
}

Corners GetRectCorners(Vec3 position, Quat rotation, Vec2 rectSize) {
    // The signs choose a side and the division by 2 makes half extents, so `position` is the
    // rectangle's centre. A 4 by 2 rectangle has its upper left corner at (-2, 1, 0) before the
    // rotation.
    const auto corner = [&](float x, float y) { return position + rotation * Vec3(rectSize * Vec2(x, y) / 2.0f, 0); };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

Corners GetFrustumCorners(Vec3 position, Quat rotation, float fov, float aspect, float distance) {
    // The distance sets only the size. The corners lie around `position` itself and are not moved
    // forward by it.
    return GetRectCorners(position, rotation, GetFrustumAtDistance(fov, aspect, distance));
}

Corners GetFrustumCorners(Vec3 position, Quat rotation, const Engine::Camera& camera, float distance) {
    return GetFrustumCorners(position, rotation, camera.fieldOfView, camera.Aspect(), distance);
}

}  // namespace Hollowpine::EnhancedMath
