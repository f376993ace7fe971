#pragma once

#include "Engine/Rendering/Gpu/Texture.h"

#include <memory>

namespace Engine {

// Premultiplied RGBA pixels in memory, the top row first.
struct Picture {
    Base::Vec2Int size;
    std::vector<uint8_t> pixels;

    Color At(int x, int y) const;
    std::string ToPng() const;
};

// Something to draw into: a texture, or the window.
class RenderTarget {
public:
    enum class Kind { Window, Color, ColorAndDepth, Multisampled, DepthOnly };

    explicit RenderTarget(Kind kind) : kind(kind) {}

    Base::Vec2Int Size() const { return size; }
    // A new size loses the picture, and the texture with it.
    void Resize(Base::Vec2Int pixels);
    // Draws go here from now on, over its whole area.
    void Bind();
    // The last one that was bound, if it still exists.
    static RenderTarget* Bound();
    ~RenderTarget();

    // What has been drawn, with v = 0 at the bottom.
    Texture& Resolve();
    Picture Read();

private:
    void Attach();

    Kind kind;
    Base::Vec2Int size;
    std::unique_ptr<Texture> texture;
    Gpu::Name framebuffer{Gpu::Name::Kind::Framebuffer};
    Gpu::Name resolved{Gpu::Name::Kind::Framebuffer};
    Gpu::Name samples{Gpu::Name::Kind::Renderbuffer};
    Gpu::Name depth{Gpu::Name::Kind::Renderbuffer};
};

}  // namespace Engine
