#pragma once

#include "Base/Color.h"

#include <string>

// Colours edited by channel, and written as hexadecimal text.
namespace QZR::ColorExtensions {

using Base::Color;

using Base::Color32;

Color Alpha(Color color, float alpha);
// The alpha multiplied.
Color AlphaRelative(Color color, float alpha);
// 'r', 'g', 'b' or 'a'. Another letter sets nothing and reads 0.
Color SetChan(Color vColor, char cChan, float fVal);
float GetChan(Color vColor, char cChan);
// "0xRRGGBB", without the alpha.
std::string ToHex(Color32 color);
std::string ToHex(Color color);

}  // namespace QZR::ColorExtensions

// Three colours that the framework names.
namespace QZR::EnhancedColors {

inline constexpr Base::Color lightBlue{0, 0.75f, 1, 1};
inline constexpr Base::Color orange{1, 0.6f, 0, 1};
inline constexpr Base::Color softMagenta{1, 0, 0.5f, 1};

}  // namespace QZR::EnhancedColors
