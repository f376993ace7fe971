#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

// Red, green, blue and opacity from 0 to 1, as they are written in #RRGGBBAA (not linear, not premultiplied).
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // #RGB, #RRGGBB, #RRGGBBAA, or a common name such as "red" or "clear".
    static std::optional<Color> TryParse(std::string_view text);
    static Color Parse(std::string_view text);
    // "#RRGGBBAA"
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

// A colour in bytes, as a mesh keeps its vertices' colours.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    // Each channel clamped to [0, 1] and rounded to the nearest of 255 steps.
    static Color32 From(Color color);
    Color ToColor() const;

    bool operator==(const Color32&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Base
