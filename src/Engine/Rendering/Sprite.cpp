#include "Engine/Rendering/Sprite.h"

#include "Base/Maths.h"
#include "Engine/Input/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

// Past this many rasters a sprite is taken to be changing size, and gets only sizes from a coarse ladder.
constexpr size_t kMostExactRasters = 8;

uint64_t shownRenderCount = 0;

Base::Vec2Int ScaledToLongSide(Vec2 size, float longSide) {
    const Vec2 scaled = size * (Base::Clamp(longSide, 1, Atlas::kLargestSide) / std::max(size.x, size.y));
    return glm::max(glm::round(scaled), Vec2(1));
}

}  // namespace

REGISTER(Sprite)

uint64_t Sprite::ShownRenderCount() {
    return shownRenderCount;
}

TextureRegion Sprite::Region(Vec2 pixels) {
    if (!source)
        return {};
    if (std::exchange(atlasGeneration, Atlas::Generation()) != Atlas::Generation())
        rasters.clear();

    const Base::Vec2Int wanted = RasterSize(pixels);
    if (const Raster* raster = FindRaster(wanted))
        return raster->region;
    const auto ahead = std::ranges::find(aside, wanted, &Aside::pixels);
    if (ahead != aside.end()) {
        rasters.push_back({wanted, Atlas::Add(wanted, ahead->picture)});
        aside.erase(ahead);
    } else {
        ++shownRenderCount;
        rasters.push_back({wanted, Atlas::Add(wanted, source(wanted))});
    }
    return rasters.back().region;
}

bool Sprite::NeedsRendering(Vec2 pixels) const {
    return NeedsRaster(RasterSize(pixels));
}

// Every raster rendered ahead for this window is kept until it is shown, however many sizes there are: a popup renders
// ahead until it finds nothing left to render, and one that gave way would be rendered again, and again. Those for a
// window of another size are likely never to be shown, and give way.
bool Sprite::RenderAhead(Vec2 pixels) {
    const Base::Vec2Int wanted = RasterSize(pixels);
    const Base::Vec2Int screen(Screen::Width(), Screen::Height());
    std::erase_if(aside, [&](const Aside& each) { return each.screen != screen && each.pixels != wanted; });
    if (!NeedsRaster(wanted)) {
        if (const auto ahead = std::ranges::find(aside, wanted, &Aside::pixels); ahead != aside.end())
            ahead->screen = screen;
        return false;
    }
    static_assert(std::is_nothrow_move_constructible_v<Aside>);
    aside.emplace_back(wanted, source(wanted), screen);
    return true;
}

bool Sprite::NeedsRaster(Base::Vec2Int wanted) const {
    return source && (atlasGeneration != Atlas::Generation() || !FindRaster(wanted)) &&
           std::ranges::find(aside, wanted, &Aside::pixels) == aside.end();
}

Base::Vec2Int Sprite::RasterSize(Vec2 pixels) const {
    const float scale = std::max({0.0f, pixels.x / size.x, pixels.y / size.y});
    const float naturalSide = std::max(size.x, size.y);
    // A soft picture is stretched anyway: it takes a size from the powers of two, so that few serve every showing.
    if (isSoft)
        return ScaledToLongSide(size, std::min(naturalSide, std::exp2(std::ceil(std::log2(scale * naturalSide)))));
    const float longSide = scale * naturalSide;
    const Base::Vec2Int exact = ScaledToLongSide(size, std::round(longSide));
    // Rasters of an emptied atlas are gone: Region starts the list afresh, and so does this.
    const size_t rasterCount = atlasGeneration == Atlas::Generation() ? rasters.size() : 0;
    if (rasterCount < kMostExactRasters || FindRaster(exact) ||
        std::ranges::find(aside, exact, &Aside::pixels) != aside.end())
        return exact;
    return ScaledToLongSide(size, std::exp2(std::ceil(std::log2(longSide) * 3) / 3));
}

const Sprite::Raster* Sprite::FindRaster(Base::Vec2Int pixels) const {
    if (atlasGeneration != Atlas::Generation())
        return nullptr;
    const auto found = std::ranges::find(rasters, pixels, &Raster::pixels);
    return found == rasters.end() ? nullptr : &*found;
}

}  // namespace Engine
