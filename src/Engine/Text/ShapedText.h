#pragma once

#include "Engine/Text/RichText.h"

namespace Engine {

class Font;

// A text as glyphs, in reading order. Lengths are in ems, so it serves every size and every width.
struct ShapedText {
    struct Glyph {
        Font* font = nullptr;  // none for a sprite, and for what takes no ink
        uint32_t id = 0;
        uint32_t unit = 0;  // where in the text its cluster starts
        float advance = 0;
        Vec2 offset{0};
        uint8_t bidiLevel = 0;

        bool IsRightToLeft() const { return bidiLevel % 2 == 1; }
    };

    struct Options {
        // Whether any right-to-left letter makes the text run from the right, or only a first one.
        bool prefersRightToLeft = false;
        bool findsBreaks = false;
        // In ems at a scale of 1.
        float (*spriteWidth)(const std::string& name) = nullptr;
    };

    static ShapedText Shape(RichText source, const Options& options);
    // It stands still while no text changes.
    static uint64_t ShapeCount();

    const TextStyle& StyleOf(const Glyph& glyph) const { return source.StyleAt(glyph.unit); }
    char16_t CharacterOf(const Glyph& glyph) const { return source.text[glyph.unit]; }

    RichText source;
    std::vector<Glyph> glyphs;
    std::vector<bool> mayBreakBefore;  // by unit; empty unless asked for
    bool isRightToLeft = false;
};

}  // namespace Engine
