#include "Engine/Rendering/Gpu/Picture.h"

#include "Base/Errors.h"

#include <SDL_image.h>

namespace Engine {

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) { return static_cast<float>(pixels.at((y * size.x + x) * 4 + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Picture Picture::Halved() const {
    Picture half{size / 2};
    half.pixels.reserve(pixels.size() / 4);
    const int row = size.x * 4;
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const uint8_t* first = &pixels[2 * y * row + 2 * x * 4];
            for (const uint8_t* channel = first; channel < first + 4; ++channel)
                half.pixels.push_back((channel[0] + channel[4] + channel[row] + channel[row + 4] + 2) / 4);
        }
    }
    return half;
}

std::string Picture::ToPng() const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
    if (!surface)
        throw Base::Error("Cannot make a PNG: {}", SDL_GetError());
    SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * 4, SDL_PIXELFORMAT_RGB24,
                      surface->pixels, surface->pitch);

    // Three channels, however badly they pack, take less room than four and a header.
    std::string png(pixels.size() + size.y + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool isSaved = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    png.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!isSaved)
        throw Base::Error("Cannot make a PNG: {}", SDL_GetError());
    return png;
}

}  // namespace Engine
