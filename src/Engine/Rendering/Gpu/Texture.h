#pragma once

#include "Engine/Rendering/Gpu/Gpu.h"

#include <span>
#include <vector>

namespace Engine {

struct Picture;

// Pixels on the GPU. Row 0 is v = 0. It may be made and written without a context: writes wait for the first Bind.
class Texture {
public:
    enum class Format { Rgba, Red, Depth };

    struct Options {
        Format format = Format::Rgba;
        bool smooth = true;
        bool repeats = false;
        bool mipmaps = false;
        // Off for one whose every texel that is read has been written first, such as an atlas page: what has not
        // been written then holds anything, and the large zeroed upload is saved.
        bool zeroed = true;
    };

    // It starts as zeroes, unless `zeroed` is off.
    Texture(Base::Vec2Int size, Options options) : size(size), options(options) {}

    Base::Vec2Int Size() const { return size; }
    // Tightly packed rows.
    void Write(Base::Vec2Int corner, Base::Vec2Int extent, std::span<const uint8_t> pixels);
    // All of it, from a picture of its size, which then stands upright: its top row at v = 1.
    void WriteUpright(const Picture& picture);
    void Bind(int unit = 0);
    // Allocates it and sends what has been written, now rather than at the next Bind, leaving no texture bound. Needs
    // a context.
    void Upload();

private:
    friend class RenderTarget;

    // Declared noexcept so that the list of them moves its pixels when it grows: glm's vectors keep the implicit move
    // from being noexcept, and the list copied every waiting picture at each growth.
    struct Patch {
        Patch(Base::Vec2Int corner, Base::Vec2Int extent, std::vector<uint8_t> pixels) noexcept
            : corner(corner), extent(extent), pixels(std::move(pixels)) {}
        Patch(Patch&&) noexcept = default;
        Patch& operator=(Patch&&) noexcept = default;

        Base::Vec2Int corner;
        Base::Vec2Int extent;
        std::vector<uint8_t> pixels;
    };

    void Allocate();

    Base::Vec2Int size;
    Options options;
    std::vector<Patch> waiting;
    Gpu::Name name{Gpu::Name::Kind::Texture};
};

}  // namespace Engine
