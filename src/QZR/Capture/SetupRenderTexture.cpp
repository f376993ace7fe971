/*
 * Connects one new texture to the raw image and to the cameras that draw into it, and maps scene
 * points into the image by way of the main camera's viewport. The mapping needs both the image and
 * that camera to be set.
 */
#include "QZR/Capture/SetupRenderTexture.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectTransform.h"
#include "QZR/Core/CoreMath.h"

namespace QZR {

REGISTER(SetupRenderTexture)

void SetupRenderTexture::Setup() {
    if (!rawImage || !renderingCamera)
        return;
    const Base::Vec2Int size = GetSize();
    // A rectangle of 0.6 by 200 is cut to a width of 0, and the former texture stays in use.
    if (size.x < 1 || size.y < 1)
        return;
    renderTexture = std::make_shared<Engine::RenderTexture>(size);
    rawImage->SetTexture(renderTexture);
    renderingCamera->SetTargetTexture(renderTexture);
    for (const Engine::Ref<Engine::Camera>& camera : extraCameras) {
        if (camera)
            camera->SetTargetTexture(renderTexture);
    }
}

Base::Vec2Int SetupRenderTexture::GetSize() const {
    const Base::Vec2 size = ImageTransform().Size();
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

Engine::RectTransform& SetupRenderTexture::ImageTransform() const {
    // Looked up on first use and kept. Setup checks the raw image before it gets here; other
    // callers must have it set.
    if (!it)
        it = rawImage->GetRectTransform();
    return *it;
}

Base::Vec3 SetupRenderTexture::GetWorldPositionInImage(Base::Vec3 scenePosition) const {
    const Base::Vec3 viewport = renderingCamera->WorldToViewportPoint(scenePosition);
    const Engine::RectTransform& image = ImageTransform();
    const Base::Rect rect = image.GetRect();
    // In a rectangle from -100 to 100, a viewport x of 0.25 gives -50.
    const float x = CoreMath::Lerp(rect.min.x, rect.Max().x, viewport.x);
    const float y = CoreMath::Lerp(rect.min.y, rect.Max().y, viewport.y);
    return image.Owner().TransformPoint({x, y, 0});
}

Base::Vec3 SetupRenderTexture::GetWorldNormalInImage(Base::Vec3 sceneNormal) const {
    return glm::inverse(renderingCamera->Owner().Rotation()) * sceneNormal;
}

float SetupRenderTexture::GetFacingCameraFactor(const Engine::SceneObject& target) const {
    // Both directions have length 1, so the product is the cosine of the angle: 60 degrees aside
    // gives 0.5.
    const Base::Vec3 towardsCamera = Base::Normalized(renderingCamera->Owner().Position() - target.Position());
    return glm::dot(towardsCamera, target.Forward());
}

}  // namespace QZR
