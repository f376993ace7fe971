#pragma once

#include "Engine/Rendering/Gpu/Gpu.h"

#include <span>
#include <vector>

namespace Engine {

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
    void Bind(int unit = 0);

private:
    friend class RenderTarget;

    struct Patch {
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
