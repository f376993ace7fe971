#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Atlas.h"

#include <filesystem>

namespace Engine {

// A flat picture: assets/art/**/NAME.svg, or one that is made at run time. It is drawn anew for each size at which it
// is shown, so it is always sharp; a soft one (an svg whose root says `data-soft="true"`: glows, rays) at a power of
// two no larger than its natural size, stretched to the size shown, which costs it nothing to see.
class Sprite : public Asset {
public:
    // Gives premultiplied RGBA of the size asked for, the top row first. It may draw into targets of its own.
    using Source = std::function<std::vector<uint8_t>(Base::Vec2Int pixels)>;

    Sprite() = default;
    Sprite(Vec2 size, Source source) : size(size), source(std::move(source)) {}

    // These throw FormatError for what is not such a picture.
    static std::unique_ptr<Sprite> LoadSvg(const std::filesystem::path& file);
    static std::unique_ptr<Sprite> FromPng(std::string_view bytes);

    // Its natural size, in canvas units.
    Vec2 Size() const { return size; }
    // Never rendered larger than the natural size.
    void MakeSoft() { isSoft = true; }
    // The picture, for being shown about `pixels` large. Good for this frame.
    TextureRegion Region(Vec2 pixels);
    // Whether Region(pixels) would render a raster now.
    bool NeedsRendering(Vec2 pixels) const;
    // Renders now the raster that Region(pixels) will want, and keeps it aside, out of the atlas, until then: what is
    // rendered ahead takes no room in the atlas that it may never need, and survives the atlas being emptied. What was
    // rendered ahead while the screen had another size gives way. Says whether it rendered one.
    bool RenderAhead(Vec2 pixels);
    std::vector<uint8_t> Rasterize(Base::Vec2Int pixels) const { return source(pixels); }
    // How many rasters have been rendered as they were shown, by every sprite: none where all was rendered ahead.
    static uint64_t ShownRenderCount();

private:
    struct Raster {
        Base::Vec2Int pixels;
        TextureRegion region;
    };

    // Moves declared noexcept, so that the list moves its pictures when it grows: glm's vectors keep the implicit
    // move from being noexcept, and each growth copied every picture kept aside.
    struct Aside {
        Aside(Base::Vec2Int pixels, std::vector<uint8_t> picture, Base::Vec2Int screen) noexcept
            : pixels(pixels), picture(std::move(picture)), screen(screen) {}
        Aside(Aside&&) noexcept = default;
        Aside& operator=(Aside&&) noexcept = default;

        Base::Vec2Int pixels;
        std::vector<uint8_t> picture;
        Base::Vec2Int screen;  // its size when this was rendered, or last asked for
    };

    bool NeedsRaster(Base::Vec2Int wanted) const;
    const Raster* FindRaster(Base::Vec2Int pixels) const;
    Base::Vec2Int RasterSize(Vec2 pixels) const;

    Vec2 size{1};
    Source source;
    bool isSoft = false;
    std::vector<Raster> rasters;
    std::vector<Aside> aside;
    int atlasGeneration = 0;

    DESCRIBE(Sprite, Asset)
};

}  // namespace Engine
