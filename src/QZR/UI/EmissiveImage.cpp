#include "QZR/UI/EmissiveImage.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/UiMesh.h"

namespace QZR {

REGISTER(EmissiveImage)

void EmissiveImage::FillMesh(Engine::UiMesh& mesh) {
    Image::FillMesh(mesh);
    for (Engine::UiVertex& vertex : mesh.vertices)
        vertex.emission = Base::Vec3(emissionColor.r, emissionColor.g, emissionColor.b) * emissionIntensity;
}

}  // namespace QZR
