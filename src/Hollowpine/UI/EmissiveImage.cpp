/*
 * Writes one emissive colour into every vertex of an image's mesh, and lets a setter on the same
 * object feed that colour as the product of a colour and a multiplier.
 */
#include "Hollowpine/UI/EmissiveImage.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiMesh.h"

namespace Hollowpine {

REGISTER(EmissiveImage)
REGISTER(EmissiveImageSetter)

void EmissiveImage::FillMesh(Engine::UiMesh& mesh) {
    // The base class goes first, since the loop colours the vertices it has made.
    Image::FillMesh(mesh);
    for (Engine::UiVertex& vertex : mesh.vertices)
        vertex.emission = {emissiveColor.r, emissiveColor.g, emissiveColor.b};
}

EmissiveImage& EmissiveImageSetter::Image() {
    if (!_image)
        _image = Owner().Get<EmissiveImage>();
    return *_image;
}

void EmissiveImageSetter::SetEmissiveColor(Base::Color value) {
    emissiveColor = value;
    Refresh();
}

void EmissiveImageSetter::SetEmissiveMultiplier(float value) {
    emissiveMultiplier = value;
    Refresh();
}

}  // namespace Hollowpine
