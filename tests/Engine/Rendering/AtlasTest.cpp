#include "Engine/Rendering/Atlas.h"

#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Gpu/Texture.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/GlyphCache.h"
#include "Support/Engine/EngineTest.h"

#include <array>

namespace Engine {
namespace {

// No two pictures of this size share a page.
constexpr Vec2 kLarge{1030};

class AtlasTest : public Testing::EngineTest {
protected:
    Sprite CountingSprite() {
        return {Vec2(1), [this](Base::Vec2Int pixels) {
                    ++rasterCount;
                    return std::vector<uint8_t>(static_cast<size_t>(pixels.x) * pixels.y * 4);
                }};
    }

    int rasterCount = 0;
};

TEST_F(AtlasTest, WhatIsNoLongerShownIsDroppedAndTheRestComesBack) {
    Sprite icon = CountingSprite();
    const int firstGeneration = Atlas::Generation();
    for (int frame = 0; frame < 9; ++frame) {
        Graphics::onBeforeFrame.Raise();
        EXPECT_TRUE(Atlas::IsPage(icon.Region(Vec2(64)).texture));
        const Font::GlyphRequest letter{.glyph = 0, .pixelSize = 40, .outline = 0, .shift = 0};
        EXPECT_TRUE(Atlas::IsPage(GlyphCache::Get(Font::Main(false), letter).region.texture));
        CountingSprite().Region(kLarge);
    }
    EXPECT_EQ(Atlas::Generation(), firstGeneration + 2);
    EXPECT_EQ(rasterCount, 9 + 3);
}

TEST_F(AtlasTest, AScreenThatNeedsManyPagesSettles) {
    std::array shown{CountingSprite(), CountingSprite(), CountingSprite(), CountingSprite()};
    for (int frame = 0; frame < 5; ++frame) {
        Graphics::onBeforeFrame.Raise();
        for (Sprite& sprite : shown)
            sprite.Region(kLarge);
    }
    EXPECT_LE(rasterCount, 2 * std::ssize(shown));
}

// Pages are wider than they are tall; a picture of any size that the atlas takes still gets a page that holds it, and
// its region covers its own pixels of that page.
TEST_F(AtlasTest, EveryLargestSizeFindsAPage) {
    const Base::Vec2Int sizes[] = {{1, Atlas::kLargestSide},
                                   {Atlas::kLargestSide, 1},
                                   {Atlas::kLargestSide, Atlas::kLargestSide},
                                   {40, 1600},
                                   {12, 30}};
    for (const Base::Vec2Int& size : sizes) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4, 255);
        const TextureRegion region = Atlas::Add(size, pixels);
        ASSERT_TRUE(Atlas::IsPage(region.texture)) << size.x << " x " << size.y;
        const Vec2 page(region.texture->Size());
        EXPECT_EQ(glm::round(region.uv.size * page), Vec2(size.x, -size.y)) << size.x << " x " << size.y;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(glm::min(region.uv.min, region.uv.Max()), Vec2(0))) &&
                    glm::all(glm::lessThanEqual(glm::max(region.uv.min, region.uv.Max()), Vec2(1))))
            << size.x << " x " << size.y;
    }
}

// A picture that no row of the page is left for goes on a taller shelf with room along it, beside what is there, and
// not on a page of its own.
TEST_F(AtlasTest, APictureGoesOnATallerShelfBeforeANewPage) {
    const auto add = [](Base::Vec2Int size) {
        return Atlas::Add(size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4, 255));
    };
    const TextureRegion tall = add({400, 600});
    // Leaves fewer rows than the next picture needs.
    ASSERT_EQ(add({10, 900}).texture, tall.texture);
    const TextureRegion glow = add({300, 300});
    ASSERT_EQ(glow.texture, tall.texture);
    const Vec2 page(tall.texture->Size());
    EXPECT_GE(glow.uv.min.x * page.x, tall.uv.Max().x * page.x + 2) << "beside the tall picture and its rim";
    EXPECT_EQ(glow.uv.Max().y, tall.uv.Max().y) << "at the top of the tall picture's shelf";
}

// Kept aside, a raster rendered ahead outlives the emptying of the atlas, and goes into it when it is first shown.
TEST_F(AtlasTest, ARasterRenderedAheadWaitsBesideTheAtlasUntilItIsShown) {
    int iconRasters = 0;
    Sprite icon(Vec2(1), [&](Base::Vec2Int pixels) {
        ++iconRasters;
        return std::vector<uint8_t>(static_cast<size_t>(pixels.x) * pixels.y * 4);
    });
    const auto emptyAtlas = [this] {
        const int generation = Atlas::Generation();
        while (Atlas::Generation() == generation) {
            Graphics::onBeforeFrame.Raise();
            CountingSprite().Region(kLarge);
        }
    };
    EXPECT_TRUE(icon.RenderAhead(Vec2(64)));
    EXPECT_FALSE(icon.RenderAhead(Vec2(64)));
    EXPECT_FALSE(icon.NeedsRendering(Vec2(64)));
    emptyAtlas();
    EXPECT_TRUE(Atlas::IsPage(icon.Region(Vec2(64)).texture));
    EXPECT_EQ(iconRasters, 1) << "shown from what was rendered ahead";

    emptyAtlas();
    EXPECT_TRUE(icon.NeedsRendering(Vec2(64))) << "once in the atlas, it went with it";
    EXPECT_TRUE(icon.RenderAhead(Vec2(64)));

    // A sprite shown at many sizes takes rounded ones; after an emptying it starts afresh, and what is rendered ahead
    // is the exact size that its showing then asks for.
    for (int side = 100; side < 110; ++side)
        icon.Region(Vec2(static_cast<float>(side)));
    emptyAtlas();
    const int before = iconRasters;
    EXPECT_TRUE(icon.RenderAhead(Vec2(77)));
    icon.Region(Vec2(77));
    EXPECT_EQ(iconRasters, before + 1) << "shown from what was rendered ahead";
}

// All that is rendered ahead for one window is kept, however many sizes; what was rendered for a window since scaled
// gives way to what is rendered for the new one, unless that asks for it too.
TEST_F(AtlasTest, RastersRenderedAheadForAnotherScreenSizeGiveWay) {
    Sprite icon = CountingSprite();
    const std::array sides{40.0f, 41.0f, 42.0f, 43.0f, 44.0f, 45.0f};
    for (const float side : sides)
        EXPECT_TRUE(icon.RenderAhead(Vec2(side)));
    for (const float side : sides)
        EXPECT_FALSE(icon.RenderAhead(Vec2(side))) << side << " is still there";

    Screen::SetSize(1080, 1920);
    EXPECT_FALSE(icon.RenderAhead(Vec2(44))) << "asked for again";
    EXPECT_TRUE(icon.RenderAhead(Vec2(88)));
    for (const float side : {40.0f, 41.0f, 42.0f, 43.0f, 45.0f})
        EXPECT_TRUE(icon.NeedsRendering(Vec2(side))) << side << " gave way";
    icon.Region(Vec2(44));
    icon.Region(Vec2(88));
    EXPECT_EQ(rasterCount, 7) << "both shown from what was rendered ahead";
}

}  // namespace
}  // namespace Engine
