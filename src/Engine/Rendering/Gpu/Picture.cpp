/*
 * Turns PNG bytes into premultiplied RGBA pixels and back, with SDL doing the decoding and
 * encoding. Loading reads the size from the header first, and only then decodes, converts to one
 * pixel format and multiplies colour by alpha. Sampling, halving and saving all rely on that
 * premultiplied, tightly packed layout of four bytes a pixel. SDL's surfaces and input streams are
 * held by owning pointers, so that an exception on the way releases them.
 */
#include "Engine/Rendering/Gpu/Picture.h"

#include "Base/Errors.h"

#include <SDL_image.h>

namespace Engine {

namespace {

constexpr uint32_t kLargestPngSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface)
        throw Base::FormatError("Not a picture: {}", SDL_GetError());
    return {surface, &SDL_FreeSurface};
}

// The stream reads the caller's bytes in place, so they must outlive it. SDL gives null for a
// length of zero, which is reported here as an empty picture.
auto Stream(std::string_view bytes) {
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        throw Base::FormatError("Not a picture: it is empty.");
    return std::unique_ptr<SDL_RWops, decltype(close)>(stream);
}

// A few bytes can claim a picture that would fill the memory.
void RequireModestPng(std::string_view bytes) {
    // A PNG starts with 8 bytes of signature, then the length and type of its first chunk, 4 bytes
    // each; width and height follow, big-endian.
    constexpr int kWidthOffset = 16;
    const auto header = Stream(bytes);
    if (!IMG_isPNG(header.get()))
        throw Base::FormatError("Not a PNG picture.");
    SDL_RWseek(header.get(), kWidthOffset, RW_SEEK_SET);
    const uint32_t width = SDL_ReadBE32(header.get());
    const uint32_t height = SDL_ReadBE32(header.get());
    if (std::max(width, height) > kLargestPngSide)
        throw Base::FormatError("A picture of {} x {} pixels is too large.", width, height);
}

}  // namespace

Picture Picture::FromPng(std::string_view bytes) {
    RequireModestPng(bytes);
    // A fresh stream, as the check moved its own past the header. It lives until the end of this
    // statement, which outlasts the decoding.
    const Surface straight = Own(IMG_LoadPNG_RW(Stream(bytes).get()));
    const Surface surface = Own(SDL_ConvertSurfaceFormat(straight.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Picture picture{{surface->w, surface->h}};
    const size_t row = static_cast<size_t>(surface->w) * 4;
    picture.pixels.resize(row * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // SDL may pad its rows, so the source steps by pitch while the copy is packed.
        const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        uint8_t* pixel = &picture.pixels[y * row];
        std::copy_n(from, row, pixel);
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, stored as 100.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
    return picture;
}

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) { return static_cast<float>(pixels.at((y * size.x + x) * 4 + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Picture Picture::Halved() const {
    // An odd last column or row is dropped: 5 x 3 becomes 2 x 1.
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
    // The position is the length written, and must be read before the stream is closed; the 0
    // passed to the save keeps it open until then.
    png.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!isSaved)
        throw Base::Error("Cannot make a PNG: {}", SDL_GetError());
    return png;
}

}  // namespace Engine
