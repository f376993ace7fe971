#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine {

class RenderTexture;
struct View;

// A perspective view of the world that fills the screen, or its target texture, looking along its object's +z.
// Screen points are pixels of the screen or of the target and viewport points run from 0 to 1, both from the lower
// left; their z is the distance in front of the camera. The conversions also work while it is disabled.
class Camera : public Component {
public:
    // The oldest one on an active object, enabled or not, that is marked `isMain`.
    static Ref<Camera> Main();

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // From the near plane.
    Base::Ray ScreenPointToRay(Vec2 screen) const;

    float Aspect() const;
    View GetView() const;
    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }

    // None draws on the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture = std::move(texture); }

    float fieldOfView = 30;  // degrees, from bottom to top
    float nearClip = 0.3f;
    float farClip = 500;
    int cullingMask = -1;  // a bit for each layer
    int depth = 0;         // a deeper camera draws over the picture of the others
    bool isMain = true;

private:
    Vec2 PixelSize() const;

    std::shared_ptr<RenderTexture> targetTexture;

    DESCRIBE(Camera, Component, fieldOfView, nearClip, farClip, cullingMask, depth, isMain)
};

}  // namespace Engine
