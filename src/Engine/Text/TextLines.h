#pragma once

#include "Engine/Text/ShapedText.h"

namespace Engine {

// A shaped text broken into lines. Lengths are in ems.
struct TextLines {
    // These put the capitals in the middle of the line.
    static constexpr float kAscent = 0.99f;
    static constexpr float kDescent = 0.26f;
    static constexpr float kCapitalHeight = kAscent - kDescent;

    struct Line {
        size_t firstGlyph = 0;
        size_t endGlyph = 0;
        float width = 0;
        float baseline = 0;  // down from the top of the text
    };

    // A text that was shaped without its breaks is broken only at its line feeds.
    static TextLines Break(const ShapedText& text, float maxWidth, float lineSpacing);
    // As many lines as Break makes, but as narrow as they can be, so that no word is left alone on the last.
    static TextLines BreakEvenly(const ShapedText& text, float maxWidth, float lineSpacing);
    // The indexes of a line's glyphs, from left to right.
    static std::vector<size_t> VisualOrder(const ShapedText& text, const Line& line);

    std::vector<Line> lines;  // never none
    Vec2 size{0};
    bool splitsWord = false;
};

}  // namespace Engine
