#pragma once

#include "Engine/Forward.h"

#include <string>
#include <vector>

namespace Engine {

// Premultiplied RGBA pixels in memory, the top row first.
struct Picture {
    // Throws FormatError for what is not a PNG, or one too large to be shown.
    static Picture FromPng(std::string_view bytes);

    Base::Vec2Int size;
    std::vector<uint8_t> pixels;

    Color At(int x, int y) const;
    // Each pixel is the mean of four.
    Picture Halved() const;
    // Without the alpha: as it looks over black.
    std::string ToPng() const;
};

}  // namespace Engine
