/*
 * Draws one texture over the whole rectangle, from either of two sources.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/Rendering/RenderTexture.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiMesh.h"

namespace Engine {

REGISTER(RawImage)

void RawImage::SetTexture(std::shared_ptr<RenderTexture> value) {
    // Each setter clears the other source, so at most one is set.
    renderTexture = std::move(value);
    texture.reset();
}

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    renderTexture.reset();
}

void RawImage::FillMesh(UiMesh& mesh) {
    // Resolved whenever the mesh is filled; with neither source set, nothing is drawn.
    Texture* shown = renderTexture ? &renderTexture->Resolve() : texture.get();
    if (shown)
        mesh.AddRect(GetRectTransform().GetRect(), {shown}, color, color);
}

}  // namespace Engine
