#pragma once

#include "Engine/Rendering/Gpu/RenderTarget.h"

namespace Engine {

// A picture that cameras draw into, and that images show as it is drawn. A camera whose target it is draws here, and
// no longer on the screen, in every frame that is drawn, before the screen is. Whoever holds it keeps it: a camera,
// an image, its maker.
class RenderTexture : public Base::Object {
public:
    // With a depth buffer, so that near hides far. Each side at least 1.
    explicit RenderTexture(Base::Vec2Int size) { target.Resize(size); }

    Base::Vec2Int Size() const { return target.Size(); }
    int Width() const { return target.Size().x; }
    int Height() const { return target.Size().y; }

    // Its enabled cameras draw into it now, in the order of their depth, the first over the backdrop. Needs a context.
    void Draw();
    // What its cameras drew last, with v = 0 at the bottom. Needs a context.
    Texture& Resolve() { return target.Resolve(); }
    // What its cameras see now, the top row first: drawn now, unless they have drawn in this frame already, which they
    // have not where no frame is drawn. Needs a context.
    Picture Read();

private:
    RenderTarget target{RenderTarget::Kind::ColorAndDepth};
    int64_t drawnInFrame = -1;
};

}  // namespace Engine
