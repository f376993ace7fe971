#pragma once

#include "Engine/Rendering/Sprite.h"

namespace Game {

// A square of pixel art without colours: assets/art/**/NAME.tile, one line a row. The signs 0 to 4 are the tones of
// the first ink, from dark to light; a to e are those of the second, and A to E those of the third.
class TilePattern : public Engine::Asset {
public:
    static constexpr int kToneCount = 5;

    struct Pixel {
        int ink = 0;
        int tone = 0;
    };

    // Throws FormatError for anything but a square of such signs.
    static std::unique_ptr<TilePattern> Parse(std::string_view text);

    // The point runs from 0 at the top left up to, but without, 1.
    Pixel At(Base::Vec2 point) const;
    int InkCount() const;

private:
    int side = 0;
    std::vector<Pixel> pixels;

    DESCRIBE(TilePattern, Engine::Asset)
};

// The sprite of a terrain material: patterns, painted in a biome's colours, on a grid of four by four tiles. The last
// tile holds the cracks. See docs/biomes.md for the layout.
class TileAtlas : public Engine::Sprite {
public:
    struct Tile {
        int u = 0;
        int v = 0;
        Base::Ref<TilePattern> pattern;
        std::vector<Base::Color> inks;  // the less opaque an ink is, the more it glows

        DESCRIBE_RECORD(Tile, u, v, pattern, inks)
    };

    TileAtlas();
    void OnLoaded() override;

private:
    std::vector<uint8_t> Paint(Base::Vec2Int pixels) const;
    Base::Color ColorAt(Base::Vec2 point) const;

    std::vector<Tile> tiles;
    Base::Ref<TilePattern> cracks;

    DESCRIBE(TileAtlas, Engine::Sprite, tiles)
};

}  // namespace Game
