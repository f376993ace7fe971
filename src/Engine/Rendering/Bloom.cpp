#include "Engine/Rendering/Bloom.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Painter.h"

namespace Engine {

REGISTER(Bloom)

namespace {

// The same at every resolution, so that the glow reaches equally far.
constexpr int kGlowHeight = 120;

}  // namespace

void Bloom::Apply(Texture& world, RenderTarget& target) {
    Gather(world);
    target.Bind();
    world.Bind(0);
    glow.Resolve().Bind(1);
    Assets::Load<Shader>("Bloom")
        .Use(world.Size() == target.Size() ? "COMBINE SAME_SIZE" : "COMBINE")
        .Set("uGlow", 1.0f);
    Painter::CoverTarget();
}

void Bloom::Apply(RenderTarget& world, RenderTarget& target) {
    if (world.Size() == target.Size()) {
        Apply(world.Resolve(), target);
        return;
    }
    Gather(world.Resolve());
    world.BindResolved();
    glow.Resolve().Bind(1);
    Gpu::SetBlend(Blend::Screen);
    Assets::Load<Shader>("Bloom").Use("OVER").Set("uGlow", 1.0f);
    Painter::CoverTarget();
    Gpu::SetBlend(Blend::Opaque);
    world.CopyTo(target);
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
