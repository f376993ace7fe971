/*
 * Breaks a shaped text into lines greedily and sets their baselines. Break asks FindLineEnd for
 * one line after another, each starting at the `next` of the one before, and BreakEvenly repeats
 * Break at narrower widths by bisection. A line is a range of glyph indexes in reading order;
 * VisualOrder turns such a range into the order in which it is seen.
 */
#include "Engine/Text/TextLines.h"

#include <unicode/ubidi.h>

#include <algorithm>

namespace Engine {
namespace {

struct LineEnd {
    // One past the last glyph that the line keeps. A line feed, or the spaces at a wrap, lie
    // between here and `next` and belong to no line.
    size_t end;
    size_t next;  // where the following line starts
    bool splitsWord = false;
};

bool IsSpace(const ShapedText& text, size_t glyph) {
    const char16_t character = text.CharacterOf(text.glyphs[glyph]);
    return character == u' ' || character == u'\u3000';
}

LineEnd WrapBefore(const ShapedText& text, size_t first, size_t next, bool splitsWord) {
    size_t end = next;
    while (end > first && IsSpace(text, end - 1))
        --end;
    return {end, next, splitsWord};
}

// The last line's `next` is past the end of the glyphs.
LineEnd FindLineEnd(const ShapedText& text, size_t first, float maxWidth) {
    const bool wraps = !text.mayBreakBefore.empty();
    size_t wordStart = first;
    size_t clusterStart = first;
    float width = 0;
    for (size_t index = first; index < text.glyphs.size(); ++index) {
        const ShapedText::Glyph& glyph = text.glyphs[index];
        if (text.CharacterOf(glyph) == u'\n')
            return {index, index + 1};
        // Glyphs of one cluster share a unit, so a line is cut only where the unit changes.
        // Without break data both starts stay at `first` and no wrap happens.
        if (wraps && index > first && glyph.unit != text.glyphs[index - 1].unit) {
            clusterStart = index;
            wordStart = text.mayBreakBefore[glyph.unit] ? index : wordStart;
        }
        width += glyph.advance;
        // Spaces may hang over the edge, and a first cluster that is too wide stays, so each wrap
        // moves on. At a width of 3, with glyphs of 1 and a break allowed before c, "ab cde"
        // overflows at c: the line keeps "ab" and the next starts at c.
        if (width > maxWidth && clusterStart > first && !IsSpace(text, index))
            return WrapBefore(text, first, wordStart > first ? wordStart : clusterStart, wordStart == first);
    }
    return {text.glyphs.size(), text.glyphs.size() + 1};
}

}  // namespace

TextLines TextLines::Break(const ShapedText& text, float maxWidth, float lineSpacing) {
    TextLines broken;
    float top = 0;
    // With `<=`, an empty text, or one that ends in a line feed, still gets an empty last line.
    for (size_t first = 0; first <= text.glyphs.size();) {
        const LineEnd end = FindLineEnd(text, first, maxWidth);
        Line line{first, end.end};
        // An empty line has no glyph to take its height from and counts as scale 1.
        float scale = first == end.end ? 1 : 0;
        for (size_t index = first; index < end.end; ++index) {
            line.width += text.glyphs[index].advance;
            scale = std::max(scale, text.StyleOf(text.glyphs[index]).scale);
        }
        line.baseline = top + kAscent * scale;
        top += (kAscent + kDescent) * scale * lineSpacing;

        broken.lines.push_back(line);
        // The height ends at the last line's descent, so lineSpacing adds nothing below it: two
        // lines of scale 1 at a spacing of 2 have baselines 0.99 and 3.49 and a height of 3.75.
        broken.size = {std::max(broken.size.x, line.width), line.baseline + kDescent * scale};
        broken.splitsWord |= end.splitsWord;
        first = end.next;
    }
    return broken;
}

TextLines TextLines::BreakEvenly(const ShapedText& text, float maxWidth, float lineSpacing) {
    constexpr int kHalvings = 10;
    TextLines best = Break(text, maxWidth, lineSpacing);
    const size_t count = best.lines.size();
    if (count < 2 || best.splitsWord)
        return best;
    // No width below an equal share of the widest lines can hold them in as few.
    float narrow = best.size.x / static_cast<float>(count);
    float wide = best.size.x;
    // `best` is the result at `wide` or, at first, Break's own. For 3 lines with the widest at 12,
    // the search runs from 4 to 12 and tries 8 first.
    for (int halving = 0; halving < kHalvings; ++halving) {
        const float width = (narrow + wide) / 2;
        TextLines tried = Break(text, width, lineSpacing);
        if (tried.lines.size() == count && !tried.splitsWord) {
            wide = width;
            best = std::move(tried);
        } else {
            narrow = width;
        }
    }
    return best;
}

std::vector<size_t> TextLines::VisualOrder(const ShapedText& text, const Line& line) {
    const auto glyphs = std::span(text.glyphs).subspan(line.firstGlyph, line.endGlyph - line.firstGlyph);
    std::vector<UBiDiLevel> levels(glyphs.size());
    std::ranges::transform(glyphs, levels.begin(), &ShapedText::Glyph::bidiLevel);
    std::vector<int32_t> withinLine(glyphs.size());
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), withinLine.data());

    std::vector<size_t> order(glyphs.size());
    // ICU gives, for each place from the left, an index within the line. Levels 0 1 1 give 0 2 1,
    // which for a line that starts at glyph 10 means 10 12 11.
    std::ranges::transform(withinLine, order.begin(), [&](int32_t index) { return line.firstGlyph + index; });
    return order;
}

}  // namespace Engine
