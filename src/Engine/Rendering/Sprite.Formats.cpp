/*
 * Makes sprites from SVG files and PNG bytes by giving each a source that yields RGBA pixels at
 * whatever size is asked for. An SVG keeps its text and is drawn from it again for each size,
 * whereas a PNG is decoded once and its pixels are rescaled. Both paths end in Pixels, which makes
 * the buffer exactly the size requested. A null surface or stream from SDL becomes a FormatError.
 */
#include "Engine/Rendering/Sprite.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Gpu/Picture.h"

#include <SDL_image.h>

namespace Engine {
namespace {

using Base::Vec2Int;
using Surface = std::shared_ptr<SDL_Surface>;

Surface Own(SDL_Surface* surface) {
    if (!surface)
        throw Base::FormatError("Not a picture: {}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

auto Stream(std::string_view bytes) {
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    // The stream reads straight from these bytes, so they must outlive it. SDL gives null for a
    // length of zero.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        throw Base::FormatError("Not a picture: it is empty.");
    return std::unique_ptr<SDL_RWops, decltype(close)>(stream);
}

uint8_t* Row(const Surface& surface, int y) {
    // Rows are stepped by the pitch, which may be wider than the visible pixels.
    return static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
}

Surface Premultiplied(const Surface& straight) {
    Surface surface = Own(SDL_ConvertSurfaceFormat(straight.get(), SDL_PIXELFORMAT_RGBA32, 0));
    for (int y = 0; y < surface->h; ++y) {
        uint8_t* pixel = Row(surface, y);
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            // Alpha itself stays as it is. Adding 127 rounds to the nearest: 3 at alpha 128 gives
            // (384 + 127) / 255 = 2, where plain division would give 1.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
    return surface;
}

// Cut or padded to `size`: the SVG reader may be a pixel off what it was asked for.
std::vector<uint8_t> Pixels(const Surface& surface, Vec2Int size) {
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    // Starts zeroed, so whatever the surface does not cover stays transparent.
    std::vector<uint8_t> pixels(rowBytes * size.y);
    for (int y = 0; y < std::min(size.y, surface->h); ++y)
        std::copy_n(Row(surface, y), std::min(size.x, surface->w) * 4, &pixels[y * rowBytes]);
    return pixels;
}

// Shrinks by at most half at a time, so that every pixel has its say.
Surface Resized(Surface surface, Vec2Int size) {
    while (Vec2Int(surface->w, surface->h) != size) {
        // From 100 to 30 wide the steps are 50, then 30. Enlarging takes a single step, as the
        // target is then the larger of the two.
        const Vec2Int step = glm::max(size, Vec2Int(surface->w, surface->h) / 2);
        Surface next = Own(SDL_CreateRGBSurfaceWithFormat(0, step.x, step.y, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_SoftStretchLinear(surface.get(), nullptr, next.get(), nullptr);
        surface = std::move(next);
    }
    return surface;
}

}  // namespace

REGISTER_ASSET(Sprite, "art", ".svg", Sprite::LoadSvg)

std::unique_ptr<Sprite> Sprite::LoadSvg(const std::filesystem::path& file) {
    std::string svg = Base::Files::Read(file);
    const Surface natural = Own(IMG_LoadSizedSVG_RW(Stream(svg).get(), 0, 0));
    const std::string_view root = std::string_view(svg).substr(0, svg.find('>', svg.find("<svg")));
    const bool isSoft = root.find(R"(data-soft="true")") != std::string_view::npos;
    // The root tag must be searched before this, for its view points into the string that is moved
    // into the source here.
    auto sprite = std::make_unique<Sprite>(Vec2(natural->w, natural->h), [svg = std::move(svg)](Vec2Int size) {
        return Pixels(Premultiplied(Own(IMG_LoadSizedSVG_RW(Stream(svg).get(), size.x, size.y))), size);
    });
    if (isSoft)
        sprite->MakeSoft();
    return sprite;
}

std::unique_ptr<Sprite> Sprite::FromPng(std::string_view bytes) {
    // The surface borrows the picture's pixels, so the two go together.
    struct Decoded {
        Picture picture;
        // Declared after the picture, so it is destroyed first, while the pixels it points at
        // still exist.
        Surface surface;
    };
    auto decoded = std::make_shared<Decoded>(Picture::FromPng(bytes));
    Picture& picture = decoded->picture;
    // Made only once the picture is in its final place, because the surface keeps a raw pointer to
    // the pixels.
    decoded->surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.size.x, picture.size.y, 32,
                                                              picture.size.x * 4, SDL_PIXELFORMAT_RGBA32));
    return std::make_unique<Sprite>(Vec2(picture.size),
                                    [decoded](Vec2Int size) { return Pixels(Resized(decoded->surface, size), size); });
}

}  // namespace Engine
