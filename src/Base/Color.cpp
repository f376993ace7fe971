/*
 * Turns colours into text and back, and between floats and bytes. Names and hex digits both become
 * one 32-bit number with red in the top byte and opacity in the lowest, which is then split into
 * floats. Text that is no colour gives nullopt from TryParse, which Parse turns into a
 * FormatError.
 */
#include "Base/Color.h"

#include "Base/Errors.h"
#include "Base/Maths.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Base {
namespace {

// Matched letter for letter, so "Red" is not found here and, lacking a '#', is refused.
constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
    {"black", 0x000000FF}, {"blue", 0x0000FFFF},  {"clear", 0x00000000},  {"cyan", 0x00FFFFFF},
    {"green", 0x00FF00FF}, {"grey", 0x808080FF},  {"orange", 0xFF8000FF}, {"purple", 0xA020F0FF},
    {"red", 0xFF0000FF},   {"white", 0xFFFFFFFF}, {"yellow", 0xFFFF00FF},
};

Color Unpack(uint32_t rgba) {
    // The shift binds tighter than the mask: for orange, 0xFF8000FF, shift 16 gives 0x80, so green
    // is 128 / 255.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
    for (const auto& [name, rgba] : kNamed) {
        if (name == text)
            return Unpack(rgba);
    }
    if (!text.starts_with('#'))
        return std::nullopt;

    // Short forms grow to eight digits: "#f80" becomes "ff8800", then "ff8800FF", which is opaque.
    std::string digits(text.substr(1));
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "FF";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so an end short of the last
    // digit means bad text. Eight digits cannot overflow 32 bits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Unpack(rgba);
}

Color32 Color32::From(Color color) {
    // Clamping comes first because a float outside a byte's range has no defined conversion to
    // one.
    const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Color32::ToColor() const {
    const auto channel = [](uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

Color Color::Parse(std::string_view text) {
    if (const auto color = TryParse(text))
        return *color;
    throw FormatError("'{}' is not a colour.", text);
}

std::string Color::ToString() const {
    // Values outside 0 to 1 are clamped to keep two digits a channel; 0.5 gives 127.5, rounded to
    // 128 and written as 80.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Base
