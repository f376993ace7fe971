#pragma once

#include "Engine/Rendering/Atlas.h"
#include "Engine/Text/Font.h"

// The pictures of glyphs in the atlas. Requests that differ by less than shows share one.
namespace Engine::GlyphCache {

// How finely a glyph can be placed within a pixel.
inline constexpr int kShiftsPerPixel = 3;

struct Picture {
    TextureRegion region;  // without a texture for a blank glyph
    Rect pixels;           // from the pen
};

// Good for this frame.
Picture Get(Font& font, Font::GlyphRequest request);

uint64_t RasterCount();

}  // namespace Engine::GlyphCache
