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

// A page is resident whole from its making, written or not: one made for a picture taller than a usual page takes the
// rows that the picture needs, its rim and the white texel's included, and no more.
TEST_F(AtlasTest, APageMadeForATallPictureIsOnlyAsTallAsItNeeds) {
    for (const int height : {1100, 1600, Atlas::kLargestSide}) {
        const TextureRegion region =
            Atlas::Add({30, height}, std::vector<uint8_t>(static_cast<size_t>(30) * height * 4, 255));
        EXPECT_LE(region.texture->Size().y, height + 4) << height;
    }
}

// A picture goes beside a taller one where there is room, and not below it or on a page of its own.
TEST_F(AtlasTest, APictureGoesBesideATallerOneBeforeANewPage) {
    const auto add = [](Base::Vec2Int size) {
        return Atlas::Add(size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4, 255));
    };
    const TextureRegion tall = add({400, 600});
    // Leaves fewer rows below the first than the next picture needs.
    ASSERT_EQ(add({10, 900}).texture, tall.texture);
    const TextureRegion glow = add({300, 300});
    ASSERT_EQ(glow.texture, tall.texture);
    const Vec2 page(tall.texture->Size());
    EXPECT_GE(glow.uv.min.x * page.x, tall.uv.Max().x * page.x + 2) << "beside the tall picture and its rim";
    EXPECT_EQ(glow.uv.Max().y, tall.uv.Max().y) << "level with the tall picture's top";
}

// The pictures that the late game shows in its first minute at 540 x 960, by height and the width that they take
// together, in the order that they first come: one page holds them all, each with its rim and none over another or
// over the white texel. Packed on shelves of one height each, they took 1,290 rows.
TEST_F(AtlasTest, TheLateGamesPicturesShareOnePage) {
    struct Run {
        int height;
        int width;
    };
    const Run runs[] = {{110, 746}, {44, 2026}, {24, 2040},  {12, 1043}, {512, 512}, {13, 459},
                        {117, 715}, {26, 2039}, {15, 704},   {7, 124},   {27, 287},  {28, 172},
                        {46, 404},  {54, 65},   {174, 1369}, {16, 79},   {29, 47}};
    std::vector<TextureRegion> regions;
    std::vector<Base::Vec2Int> sizes;
    for (const Run& run : runs) {
        // Pictures about as wide as they are high, the last of a run what is left of its width.
        for (int left = run.width; left > 0;) {
            const int width = std::max(1, std::min(run.height, left - 2));
            left -= width + 2;
            const Base::Vec2Int size(width, run.height);
            regions.push_back(Atlas::Add(size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4, 255)));
            sizes.push_back(size);
        }
    }
    const Texture* page = regions.front().texture;
    const Vec2 pageSize(page->Size());
    // Each picture's pixels with its rim: they start a pixel in from where its rim does.
    std::vector<Base::Rect> rimmed;
    for (size_t index = 0; index < regions.size(); ++index) {
        ASSERT_EQ(regions[index].texture, page) << "picture " << index << " went on a page of its own";
        const Vec2 corner(regions[index].uv.min.x, regions[index].uv.Max().y);
        rimmed.push_back({glm::round(corner * pageSize) - 1.0f, Vec2(sizes[index] + 2)});
    }
    rimmed.push_back({Vec2(0), Vec2(2)});
    for (size_t one = 0; one < rimmed.size(); ++one) {
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(rimmed[one].min, Vec2(0))) &&
                    glm::all(glm::lessThanEqual(rimmed[one].Max(), pageSize)))
            << "picture " << one << " reaches beyond the page";
        for (size_t other = one + 1; other < rimmed.size(); ++other)
            EXPECT_FALSE(rimmed[one].Overlaps(rimmed[other])) << "pictures " << one << " and " << other << " overlap";
    }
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
