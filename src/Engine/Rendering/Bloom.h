#pragma once

#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// While one is enabled, the bright parts of the world spill light around them. Pure white has a brightness of 1.5,
// and ordinary colours stay below 1; with a threshold of 0 and an intensity of 16 the world burns out.
class Bloom : public Component {
public:
    // Draws `world`, with its glow, over all of `target`, or over its pixels within `part`.
    void Apply(Texture& world, RenderTarget& target, std::optional<Rect> part = std::nullopt);
    // The same for a target drawn into. Stretched over a larger one, it takes its glow into its own pixels first, so
    // that each pixel of the larger target reads one picture, not two.
    void Apply(RenderTarget& world, RenderTarget& target, std::optional<Rect> part = std::nullopt);

    float intensity = 4;
    float threshold = 1.25f;

private:
    // Gathers what is bright in `world` into `glow`, blurred.
    void Gather(Texture& world);
    void Blur(RenderTarget& from, RenderTarget& to, Vec2 direction);

    RenderTarget glow{RenderTarget::Kind::Color};
    RenderTarget scratch{RenderTarget::Kind::Color};

    DESCRIBE(Bloom, Component, intensity, threshold)
};

}  // namespace Engine
