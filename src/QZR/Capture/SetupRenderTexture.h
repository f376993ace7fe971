#pragma once

#include "QZR/Core/QZRBehaviour.h"

#include <memory>

namespace Engine {
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace QZR {

// Makes cameras draw into a texture that a raw image shows, live, and tells where a point of the scene they see lies
// in that image. Each enabling makes a new texture the size of the image; the one before goes once nobody shows it.
class SetupRenderTexture : public QZRBehaviour {
public:
    void Setup();
    // The rectangle's width and height, each cut to a whole number.
    Base::Vec2Int GetSize() const;
    const std::shared_ptr<Engine::RenderTexture>& GetRenderTexture() const { return renderTexture; }

    // The world point of the image that shows `scenePosition`. A point that the camera does not see lands on the
    // image's border.
    Base::Vec3 GetWorldPositionInImage(Base::Vec3 scenePosition) const;
    // `sceneNormal` as the rendering camera's own axes measure it.
    Base::Vec3 GetWorldNormalInImage(Base::Vec3 sceneNormal) const;
    // 1 when the target looks straight at the rendering camera, -1 when straight away from it.
    float GetFacingCameraFactor(const Engine::SceneObject& target) const;

    Engine::RectTransform& ImageTransform() const;

    std::shared_ptr<Engine::RenderTexture> renderTexture;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::Camera> renderingCamera;
    std::vector<Engine::Ref<Engine::Camera>> extraCameras;  // drawing into the same texture

protected:
    void OnEnable() override { Setup(); }

private:
    mutable Engine::Ref<Engine::RectTransform> it;

    DESCRIBE(SetupRenderTexture, QZRBehaviour, rawImage, renderingCamera, extraCameras, Setup, GetSize)
};

}  // namespace QZR
