/*
 * Routes the controllers' events to the camera they concern, and works out where a fixed camera
 * asks to be. While enabled, a camera hears the events meant for others too, so the handlers
 * compare addresses before they call the virtual hooks.
 */
#include "Hollowpine/Cameras/VirtualCamera.h"

#include "Engine/Rendering/Camera.h"
#include "Hollowpine/Cameras/CameraController2D.h"

namespace Hollowpine {

REGISTER(VirtualCamera)
REGISTER(FixedVirtualCamera2D)

void VirtualCamera::SetRatioPreview(Base::Vec2 value) {
    // Neither side falls below 1, so an aspect taken from the two never divides by zero.
    _ratioPreview = glm::max(value, 1.f);
}

Base::Vec3 VirtualCamera::GetControllerAnchor(CameraController2D&) {
    return Base::Vec3(0);
}

void VirtualCamera::OnEnable() {
    Camera2DEvents::OnVirtualCameraSet.Add(this, &VirtualCamera::CameraSet);
    Camera2DEvents::OnVirtualCameraRemoved.Add(this, &VirtualCamera::CameraRemoved);
}

void VirtualCamera::OnDisable() {
    Camera2DEvents::OnVirtualCameraSet.Remove(this, &VirtualCamera::CameraSet);
    Camera2DEvents::OnVirtualCameraRemoved.Remove(this, &VirtualCamera::CameraRemoved);
}

void VirtualCamera::CameraSet(CameraController2D& controller, VirtualCamera& virtualCamera) {
    if (&virtualCamera == this)
        VirtualCameraSet(controller);
}

void VirtualCamera::CameraRemoved(CameraController2D&, VirtualCamera& virtualCamera) {
    if (&virtualCamera == this)
        VirtualCameraRemoved();
}

Base::Vec3 FixedVirtualCamera2D::GetControllerAnchor(CameraController2D& controller) {
    const float fov = float(FOV());
    float z = 0;
    switch (distanceCalculation) {
    case DistanceCalculation::Simple: z = -cameraDistance; break;
    case DistanceCalculation::FrustumWidth:
        // The distance is found from a height, so the width is first divided by the aspect: 40
        // wide at 16:9 is 22.5 high.
        z = -EnhancedMath::GetDistanceFromFrustumHeight(fov, frustumWidth / controller.camera().Aspect());
        break;
    case DistanceCalculation::FrustumHeight: z = -EnhancedMath::GetDistanceFromFrustumHeight(fov, frustumHeight); break;
    }
    return {Position().x, Position().y, z};
}

}  // namespace Hollowpine
