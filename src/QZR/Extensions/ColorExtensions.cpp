/*
 * Edits colours passed by value, so the caller's own colour stays unchanged, and formats them as
 * hexadecimal text. Reading and writing a channel share one lookup from letter to member.
 */
#include "QZR/Extensions/ColorExtensions.h"

#include <fmt/format.h>

namespace QZR::ColorExtensions {
namespace {

// The pointer leads into the colour passed in and lasts only as long as it does. Letters are
// case-sensitive: 'R' gives null.
float* Channel(Color& color, char name) {
    switch (name) {
    case 'r': return &color.r;
    case 'g': return &color.g;
    case 'b': return &color.b;
    case 'a': return &color.a;
    default: return nullptr;
    }
}

}  // namespace

Color Alpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

Color AlphaRelative(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

Color SetChan(Color vColor, char cChan, float fVal) {
    if (float* channel = Channel(vColor, cChan))
        *channel = fVal;
    return vColor;
}

float GetChan(Color vColor, char cChan) {
    const float* channel = Channel(vColor, cChan);
    return channel ? *channel : 0;
}

std::string ToHex(Color32 color) {
    return fmt::format("0x{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

std::string ToHex(Color color) {
    return ToHex(Color32::From(color));
}

}  // namespace QZR::ColorExtensions
