#pragma once

#include "Engine/Rendering/Gpu/Picture.h"
#include "Engine/Rendering/Gpu/Texture.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {

// Something to draw into: a texture, or the window.
class RenderTarget {
public:
    enum class Kind { Window, Color, ColorAndDepth, Multisampled, DepthOnly };

    explicit RenderTarget(Kind kind) : kind(kind) {}
    ~RenderTarget();

    Base::Vec2Int Size() const { return size; }
    // A new size loses the picture, and the texture with it. Any size, the same one too, ends a part held.
    void Resize(Base::Vec2Int pixels);
    // Draws go here as into a picture of `whole` pixels of which this holds the part from `corner` on, until the next
    // Resize or call.
    void HoldPartOf(Base::Vec2Int whole, Base::Vec2Int corner);
    // Lets the picture go, with all that holds it, until the next Resize; the size is then 0.
    void Release();
    // Draws go here from now on, over its whole area, or over the part that it holds of a larger one.
    void Bind();
    // Done once, the next time that the target is bound, before it is; left undone if another is given first.
    void BeforeNextBind(std::function<void()> action) { beforeBind = std::move(action); }
    // Draws go to the picture that Resolve gives, over its whole area, until this or another target is bound; a
    // multisampled target's samples are not resolved over them until it is bound again.
    void BindResolved();
    // The last one that was bound, if it still exists.
    static RenderTarget* Bound();

    // What has been drawn, with v = 0 at the bottom.
    Texture& Resolve();
    Picture Read();
    // Stretches what has been drawn over all of `other`, into its pixels within `part` if one is given.
    void CopyTo(RenderTarget& other, std::optional<Rect> part = std::nullopt);

private:
    void Attach();
    unsigned ResolvedFramebuffer();

    Kind kind;
    Base::Vec2Int size;
    Base::Vec2Int wholeSize, wholeCorner;  // the viewport, when it is not the picture
    // Set by BindResolved: the resolved picture has what was drawn since, and the samples are not to cover it.
    bool isResolvedDrawnInto = false;
    std::function<void()> beforeBind;
    std::unique_ptr<Texture> texture;
    Gpu::Name framebuffer{Gpu::Name::Kind::Framebuffer};
    Gpu::Name resolved{Gpu::Name::Kind::Framebuffer};
    Gpu::Name samples{Gpu::Name::Kind::Renderbuffer};
    Gpu::Name depth{Gpu::Name::Kind::Renderbuffer};
};

}  // namespace Engine
