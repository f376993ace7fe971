#include "Engine/Rendering/Bloom.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Painter.h"

namespace Engine {

REGISTER(Bloom)

namespace {

// The same at every resolution, so that the glow reaches equally far.
constexpr int kGlowHeight = 120;

// The pixels of a picture of `from` pixels that a stretch over `to` reads for those within `part` of it: the nearest
// whole ones round it, and one more on each side for the filter's neighbours.
Rect Read(const Rect& part, Base::Vec2Int from, Base::Vec2Int to) {
    const Vec2 scale = Vec2(from) / Vec2(to);
    const Vec2 min = glm::max(glm::floor(part.min * scale) - 1.0f, Vec2(0));
    const Vec2 max = glm::min(glm::ceil(part.Max() * scale) + 1.0f, Vec2(from));
    return Rect::FromCorners(min, max);
}

}  // namespace

void Bloom::Apply(Texture& world, RenderTarget& target, std::optional<Rect> part) {
    Gather(world);
    target.Bind();
    world.Bind(0);
    glow.Resolve().Bind(1);
    Assets::Load<Shader>("Bloom")
        .Use(world.Size() == target.Size() ? "COMBINE SAME_SIZE" : "COMBINE")
        .Set("uGlow", 1.0f);
    Gpu::SetScissor(part);
    Painter::CoverTarget();
    Gpu::SetScissor({});
}

void Bloom::Apply(RenderTarget& world, RenderTarget& target, std::optional<Rect> part) {
    if (world.Size() == target.Size()) {
        Apply(world.Resolve(), target, part);
        return;
    }
    Gather(world.Resolve());
    world.BindResolved();
    glow.Resolve().Bind(1);
    Gpu::SetBlend(Blend::Screen);
    Assets::Load<Shader>("Bloom").Use("OVER").Set("uGlow", 1.0f);
    if (part)
        Gpu::SetScissor(Read(*part, world.Size(), target.Size()));
    Painter::CoverTarget();
    Gpu::SetScissor({});
    Gpu::SetBlend(Blend::Opaque);
    world.CopyTo(target, part);
}

void Bloom::Gather(Texture& world) {
    const Base::Vec2Int size(kGlowHeight * world.Size().x / world.Size().y, kGlowHeight);
    glow.Resize(size);
    scratch.Resize(size);
    Shader& shader = Assets::Load<Shader>("Bloom");
    Gpu::SetBlend(Blend::Opaque);

    glow.Bind();
    world.Bind();
    Program& gather = shader.Use("GLOW");
    gather.Set("uGathers", 1.0f);
    gather.Set("uStep", 0.25f / Vec2(glow.Size()));
    gather.Set("uThreshold", threshold);
    gather.Set("uIntensity", intensity);
    Painter::CoverTarget();

    Blur(glow, scratch, {1, 0});
    Blur(scratch, glow, {0, 1});
}

void Bloom::Blur(RenderTarget& from, RenderTarget& to, Vec2 direction) {
    to.Bind();
    from.Resolve().Bind();
    Program& blur = Assets::Load<Shader>("Bloom").Use("GLOW");
    blur.Set("uGathers", 0.0f);
    blur.Set("uStep", direction / Vec2(from.Size()));
    Painter::CoverTarget();
}

}  // namespace Engine
