#pragma once

#include "Engine/Forward.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct TextStyle {
    std::optional<Color> color;
    std::string gradient;
    std::string sprite;  // shown in place of the character
    float scale = 1;
    int link = -1;
    bool bold = false;
    bool allCaps = false;
};

// A text with its tags taken out and turned into styles. Any bytes will do: what is not a sound tag stays as text, a
// tag that is never closed lasts to the end, and a closing tag with nothing to close is dropped.
struct RichText {
    static constexpr char16_t kSpriteCharacter = u'\uFFFC';

    struct Options {
        TextStyle style;
        bool readsTags = true;
        float fontSize = 40;  // what <size=N> is measured against
        std::optional<Color> (*findColor)(std::string_view name) = &Color::TryParse;
    };

    static RichText Parse(std::string_view markup, const Options& options);

    const TextStyle& StyleAt(size_t unit) const { return styles[styleOfUnit[unit]]; }

    std::u16string text;
    std::vector<uint32_t> styleOfUnit;
    std::vector<TextStyle> styles;
    std::vector<std::string> links;
};

}  // namespace Engine
