/*
 * Remembers where each rasterized glyph lies in the atlas, so that it is found again by font,
 * index, size, outline and shift. Get rounds the request, has Make rasterize and store what is
 * missing, and scales the rectangle back to the size asked for. When the atlas's generation has
 * changed, the whole map is dropped, since its regions belong to the earlier one.
 */
#include "Engine/Text/GlyphCache.h"

#include <algorithm>
#include <unordered_map>

namespace Engine::GlyphCache {
namespace {

// Larger glyphs are stretched from this size.
constexpr float kLargestSize = 256;
constexpr float kLargestFinelySteppedSize = 32;

struct Key {
    const Font* font;
    uint32_t glyph;
    float pixelSize;
    float outline;
    float shift;

    bool operator==(const Key&) const = default;
};

struct Hash {
    size_t operator()(const Key& key) const {
        const auto measures = static_cast<size_t>(key.pixelSize * 4096 + key.outline * 16 + key.shift * 4);
        return std::hash<const Font*>()(key.font) ^ (measures * 65599 + key.glyph);
    }
};

std::unordered_map<Key, Picture, Hash> pictures;
int atlasGeneration = 0;
uint64_t rasterCount = 0;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

Picture Make(Font& font, const Font::GlyphRequest& request) {
    ++rasterCount;
    const Font::Bitmap bitmap = font.Rasterize(request);
    // The empty picture is kept too, so a blank or oversized glyph is not rasterized again on
    // every request.
    if (bitmap.pixels.empty() || std::max(bitmap.size.x, bitmap.size.y) > Atlas::kLargestSide)
        return {};
    return {Atlas::Add(bitmap.size, bitmap.pixels), {bitmap.lowerLeft, bitmap.size}};
}

}  // namespace

Picture Get(Font& font, Font::GlyphRequest request) {
    if (std::exchange(atlasGeneration, Atlas::Generation()) != Atlas::Generation())
        pictures.clear();

    // At 512 pixels the stretch is 2: a glyph with an outline of 4 is rasterized at 256 with 2,
    // and its rectangle is doubled at the end.
    const float stretch = std::max(request.pixelSize / kLargestSize, 1.0f);
    const float sizeStep = request.pixelSize <= kLargestFinelySteppedSize ? 0.25f : 1;
    request.pixelSize = std::max(RoundTo(request.pixelSize / stretch, sizeStep), 1.0f);
    request.outline = RoundTo(request.outline / stretch, 0.25f);

    const Key key{&font, request.glyph, request.pixelSize, request.outline, request.shift};
    auto found = pictures.find(key);
    if (found == pictures.end())
        found = pictures.emplace(key, Make(font, request)).first;
    const Picture& picture = found->second;
    return {picture.region, {picture.pixels.min * stretch, picture.pixels.size * stretch}};
}

uint64_t RasterCount() {
    return rasterCount;
}

}  // namespace Engine::GlyphCache
