/*
 * Converts points between world, viewport and screen for a perspective camera. The screen versions
 * only scale by the pixel size and go through the viewport ones, which use the owner's position
 * and rotation but not its scale.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Input/Screen.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER(Camera)

namespace {

// Half the width and height that are seen one unit ahead.
Vec2 HalfExtent(const Camera& camera) {
    // At 90 degrees and an aspect of 2 this is (2, 1).
    return Vec2(camera.Aspect(), 1) * std::tan(glm::radians(camera.fieldOfView) / 2);
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Scene::FindAll<Camera>()) {
        if (camera->isMain)
            return camera;
    }
    return {};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
    // A point level with the camera has no projection; the division below would be by zero.
    if (local.z == 0)
        return Vec3(0);
    // With a half extent of (1, 1), local (1, 0, 2) lands at (0.75, 0.5, 2). Behind the camera z
    // is negative, which mirrors x and y.
    return {Vec2(local) / (HalfExtent(*this) * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local = Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(*this), 1) * viewport.z;
    return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Base::Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    // Both ends lie under the same pixel, so their difference is the viewing direction.
    return {origin, Base::Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Size()) : Screen::Size();
}

View Camera::GetView() const {
    return View::Perspective(Owner().Position(), Owner().Rotation(), fieldOfView, Aspect(), nearClip, farClip);
}

}  // namespace Engine
