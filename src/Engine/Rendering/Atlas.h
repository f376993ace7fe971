#pragma once

#include "Engine/Forward.h"

#include <span>

namespace Engine {

class Texture;

// A part of a texture of premultiplied colours. The lower left of `uv` is the lower left of the picture.
struct TextureRegion {
    Texture* texture = nullptr;
    Rect uv{Vec2(0), Vec2(1)};
};

// The textures that glyphs and sprites share, so that a screen takes few draw calls. A region lasts as long as
// Generation() stays the same, which it does within a frame.
namespace Atlas {

inline constexpr int kLargestSide = 2040;

// Premultiplied RGBA, the top row first.
TextureRegion Add(Base::Vec2Int size, std::span<const uint8_t> pixels);

// Every page is white here, so plain colour can join any batch.
inline constexpr Vec2 kWhiteUv{0, 0};
bool IsPage(const Texture* texture);

int Generation();

}  // namespace Atlas
}  // namespace Engine
