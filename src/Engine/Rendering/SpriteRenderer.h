#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Engine {

// A flat picture in the world, around its object's origin; without a sprite, a plain rectangle. Without a material it
// is drawn with "Unlit".
class SpriteRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;

    OptionalRef<Sprite> sprite;
    Color color;
    Vec2 size{1};
    bool facesViewer = false;

    DESCRIBE(SpriteRenderer, Renderer, sprite, color, size, facesViewer)
};

}  // namespace Engine
