/*
 * Parses text patterns into pairs of ink and tone, and paints them in the inks of each tile into
 * the pixels of one atlas. Parse builds a TilePattern; OnLoaded fetches the cracks and checks that
 * the tiles have enough inks. Paint then asks ColorAt for each pixel, which finds the tile and
 * looks up its pattern. Those lookups check no index themselves, so they rest on what Parse and
 * OnLoaded have refused.
 */
#include "Game/World/Look/TileAtlas.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Engine/Assets/Assets.h"
#include "Game/World/Look/VoxelDisplay.h"

namespace Game {
namespace {

using Base::Color;
using Base::Vec2;
using Base::Vec2Int;

// A sign's place is ink * 5 + tone: c stands at 7, which is ink 1, tone 2.
constexpr std::string_view kSigns = "01234abcdeABCDE";
constexpr Vec2Int kCracksTile{VoxelTileMapping::tileCount - 1};
// Dark tones lean to blue and light ones to yellow, as a painter would mix them.
constexpr std::array<Color, TilePattern::kToneCount> kTones{
    {{0.72f, 0.72f, 0.80f}, {0.91f, 0.91f, 0.94f}, {1, 1, 1}, {1.08f, 1.07f, 1.05f}, {1.24f, 1.22f, 1.18f}}};

std::unique_ptr<TilePattern> LoadPattern(const std::filesystem::path& file) {
    return TilePattern::Parse(Base::Files::Read(file));
}

}  // namespace

REGISTER_ASSET(TilePattern, "art", ".tile", LoadPattern)
REGISTER(TileAtlas)

std::unique_ptr<TilePattern> TilePattern::Parse(std::string_view text) {
    const std::vector<std::string> rows = Base::SplitWords(text);
    if (rows.empty() || std::ranges::any_of(rows, [&](const std::string& row) { return row.size() != rows.size(); }))
        throw Base::FormatError("A tile has as many rows as each row has signs.");

    auto pattern = std::make_unique<TilePattern>();
    pattern->side = static_cast<int>(rows.size());
    for (const char sign : Base::Join(rows, "")) {
        const size_t index = kSigns.find(sign);
        if (index == std::string_view::npos)
            throw Base::FormatError("'{}' is not one of {}.", sign, kSigns);
        pattern->pixels.push_back({static_cast<int>(index / kToneCount), static_cast<int>(index % kToneCount)});
    }
    return pattern;
}

TilePattern::Pixel TilePattern::At(Vec2 point) const {
    // The conversion drops the fraction: with a side of 8, the point (0.5, 0.25) falls in cell (4,
    // 2), pixel 20. A coordinate of 1 would run past its row.
    const Vec2Int cell = point * static_cast<float>(side);
    return pixels[cell.y * side + cell.x];
}

int TilePattern::InkCount() const {
    // The highest ink counts, not how many are used: a pattern of A signs alone needs 3.
    return std::ranges::max(pixels, {}, &Pixel::ink).ink + 1;
}

// The painter reads tiles and cracks, which are constructed after the base, and cracks is set only
// in OnLoaded, so it must not run before then.
TileAtlas::TileAtlas() : Sprite(Vec2(1), [this](Vec2Int pixels) { return Paint(pixels); }) {}

void TileAtlas::OnLoaded() {
    cracks = &Engine::Assets::Load<TilePattern>("Cracks");
    for (const Tile& tile : tiles) {
        if (std::ssize(tile.inks) < tile.pattern->InkCount())
            throw Base::FormatError("The tile {} needs {} inks.", tile.pattern->AssetName(), tile.pattern->InkCount());
    }
}

std::vector<uint8_t> TileAtlas::Paint(Vec2Int pixels) const {
    std::vector<uint8_t> bytes;
    for (int index = 0; index < pixels.x * pixels.y; ++index) {
        const Vec2 pixel(index % pixels.x, index / pixels.x);
        // Sampling at pixel centres keeps the point below 4: with 64 pixels a side the last one
        // lies at 63.5 / 64 * 4 = 3.97, still in the last tile.
        const Color color = ColorAt((pixel + 0.5f) / Vec2(pixels) * float{VoxelTileMapping::tileCount});
        // Light tones can pass 1: 0.9 * 1.24 = 1.12 is capped to 255, where the cast to a byte
        // would otherwise wrap.
        for (const float channel : {color.r, color.g, color.b, color.a})
            bytes.push_back(static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255)));
    }
    return bytes;
}

// The point counts in tiles.
Color TileAtlas::ColorAt(Vec2 point) const {
    const Vec2Int cell = point;
    // Tested before the list, so a tile placed on this cell is never painted.
    if (cell == kCracksTile) {
        // Red is the damage from which a pixel is split. The second ink never is.
        const auto [ink, tone] = cracks->At(glm::fract(point));
        // Tones 0 to 4 give 0.01, 0.21, 0.41, 0.61 and 0.81. The 0.05 keeps the lowest above a
        // damage of zero.
        return {ink == 0 ? (static_cast<float>(tone) + 0.05f) / TilePattern::kToneCount : 1, 0, 0};
    }
    // The first tile listed for a cell wins, and a cell without one is black.
    for (const Tile& tile : tiles) {
        if (Vec2Int(tile.u, tile.v) == cell) {
            const auto [ink, tone] = tile.pattern->At(glm::fract(point));
            return tile.inks[ink] * kTones[tone];
        }
    }
    return Base::kBlack;
}

}  // namespace Game
