/*
 * Manages the framebuffers that draws go into, and gets the drawn picture back as a texture, a
 * copy or bytes. Resize sets the size and drops the framebuffer; the next Bind makes it again and
 * has Attach give it its storage. A multisampled target is drawn into renderbuffers, and reading
 * it goes through ResolvedFramebuffer, which blits the samples into the texture. The shared
 * `bound` lets a blit put back the target that was current.
 */
#include "Engine/Rendering/Gpu/RenderTarget.h"

#include "Base/Errors.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

// Colour and depth must have the same count, or the framebuffer is incomplete.
constexpr int kSamples = 4;

// Not owned: the destructor clears it, since Blit calls through it.
RenderTarget* bound = nullptr;

void AttachRenderbuffer(Gpu::Name& buffer, GLenum attachment, GLenum format, Base::Vec2Int size, int samples) {
    buffer.Ensure();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

// Within `part` of the target the pixels are those of the whole blit.
void Blit(GLuint from, Base::Vec2Int fromSize, GLuint to, Base::Vec2Int toSize, std::optional<Rect> part = {}) {
    if (!Gpu::HasContext())
        return;
    Gpu::SetScissor(part);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
    Gpu::SetScissor({});
    // GL_FRAMEBUFFER sets both the read and the draw binding, so one Bind undoes the two above.
    if (bound)
        bound->Bind();
}

}  // namespace

RenderTarget::~RenderTarget() {
    if (bound == this)
        bound = nullptr;
}

RenderTarget* RenderTarget::Bound() {
    return bound;
}

void RenderTarget::Resize(Base::Vec2Int pixels) {
    // Never 0, so after Release or on a first call the size differs and the early return is not
    // taken.
    pixels = glm::max(pixels, 1);
    wholeSize = wholeCorner = {};
    if (pixels == size)
        return;
    size = pixels;
    isResolvedDrawnInto = false;
    framebuffer.Free();
    if (kind != Kind::Window) {
        const auto format = kind == Kind::DepthOnly ? Texture::Format::Depth : Texture::Format::Rgba;
        texture = std::make_unique<Texture>(size, Texture::Options{.format = format});
    }
}

void RenderTarget::HoldPartOf(Base::Vec2Int whole, Base::Vec2Int corner) {
    wholeSize = whole;
    wholeCorner = corner;
}

void RenderTarget::Release() {
    if (bound == this)
        bound = nullptr;
    size = wholeSize = wholeCorner = {};
    isResolvedDrawnInto = false;
    texture.reset();
    framebuffer.Free();
    resolved.Free();
    samples.Free();
    depth.Free();
}

void RenderTarget::Bind() {
    // Emptied before it runs, so an action that binds this target does not start itself again.
    if (beforeBind)
        std::exchange(beforeBind, {})();
    if (kind != Kind::Window && framebuffer.Ensure())
        Attach();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    // A whole of 2000 x 1000 with its corner at (500, 250) puts the viewport at (-500, -250), so
    // that pixel of the whole lands on (0, 0) here.
    if (wholeSize.x > 0)
        glViewport(-wholeCorner.x, -wholeCorner.y, wholeSize.x, wholeSize.y);
    else
        glViewport(0, 0, size.x, size.y);
    bound = this;
    isResolvedDrawnInto = false;
}

void RenderTarget::BindResolved() {
    if (beforeBind)
        std::exchange(beforeBind, {})();
    Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, kind == Kind::Multisampled ? resolved.Id() : framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
    bound = this;
    isResolvedDrawnInto = true;
}

void RenderTarget::Attach() {
    // No texture means a size of 0, which Resize raises to 1 x 1. It frees the framebuffer too,
    // hence the Ensure calls below.
    if (!texture)
        Resize(size);
    texture->Bind();
    glBindTexture(GL_TEXTURE_2D, 0);

    const bool isMultisampled = kind == Kind::Multisampled;
    Gpu::Name& holder = isMultisampled ? resolved : framebuffer;
    holder.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, holder.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, kind == Kind::DepthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, texture->name.Id(), 0);

    framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    if (isMultisampled)
        AttachRenderbuffer(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    if (isMultisampled || kind == Kind::ColorAndDepth)
        AttachRenderbuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, isMultisampled ? kSamples : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Base::NotSupportedError("Cannot draw into {} x {} pixels.", size.x, size.y);
}

unsigned RenderTarget::ResolvedFramebuffer() {
    if (kind != Kind::Multisampled)
        return framebuffer.Id();
    if (!isResolvedDrawnInto)
        Blit(framebuffer.Id(), size, resolved.Id(), size);
    return resolved.Id();
}

Texture& RenderTarget::Resolve() {
    if (!texture)
        throw Base::InvalidOperationError("This target has no texture.");
    ResolvedFramebuffer();
    return *texture;
}

void RenderTarget::CopyTo(RenderTarget& other, std::optional<Rect> part) {
    // First, so that `other` has its framebuffer made and is the one that Blit binds again at the
    // end.
    other.Bind();
    Blit(ResolvedFramebuffer(), size, other.framebuffer.Id(), other.size, part);
}

Picture RenderTarget::Read() {
    const size_t row = static_cast<size_t>(size.x) * 4;
    Picture picture{size, std::vector<uint8_t>(row * size.y)};
    uint8_t* pixels = picture.pixels.data();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ResolvedFramebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL reads the bottom row first, and the picture is to start with its top row. Of 5 rows, 0
    // swaps with 4 and 1 with 3, and 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (size.y - 1 - y) * row);
    return picture;
}

}  // namespace Engine
