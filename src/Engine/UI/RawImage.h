#pragma once

#include "Engine/UI/Graphic.h"

#include <memory>

namespace Engine {

class RenderTexture;
class Texture;

// Shows a texture that is made at run time, stretched over its rectangle: a render texture as its cameras draw it, or a
// texture written once. Without one it shows nothing.
class RawImage : public Graphic {
public:
    // The one given last is shown.
    void SetTexture(std::shared_ptr<RenderTexture> value);
    void SetTexture(std::shared_ptr<Texture> value);
    // Whichever is shown; the other is none.
    const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return renderTexture; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

    void FillMesh(UiMesh& mesh) override;

private:
    std::shared_ptr<RenderTexture> renderTexture;
    std::shared_ptr<Texture> texture;

    DESCRIBE(RawImage, Graphic)
};

}  // namespace Engine
