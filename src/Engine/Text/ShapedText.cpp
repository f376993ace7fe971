/*
 * Turns a RichText into glyphs with advances and offsets in ems, run after run in text order.
 * Shaper first finds the bidirectional levels, then walks the characters and cuts a run wherever
 * KindAt gives another font, script, scale, level or space flag. AddLetters sends a run to
 * HarfBuzz, while a sprite or control character becomes one glyph without a font. Glyphs keep
 * their level, as no visual order is made here. The HarfBuzz buffer and the ICU break iterator are
 * static and reused, so two threads must not shape at once.
 */
#include "Engine/Text/ShapedText.h"

#include "Base/Errors.h"
#include "Engine/Text/Font.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace Engine {
namespace {

uint64_t shapeCount = 0;

// What must be the same throughout a stretch of text for it to be shaped as one.
struct RunKind {
    Font* font = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    float scale = 1;
    uint8_t bidiLevel = 0;
    bool isSpace = false;  // the main font kerns the space after a middle dot away

    bool operator==(const RunKind&) const = default;
};

void Require(UErrorCode status) {
    if (U_FAILURE(status))
        throw Base::Error("A text cannot be analysed: {}", u_errorName(status));
}

bool IsRightToLeftLetter(char16_t unit) {
    const UCharDirection direction = u_charDirection(unit);
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

hb_script_t ScriptOf(char32_t character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

std::vector<bool> FindBreaks(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer breaks(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
    Require(status);
    ubrk_setText(breaks.getAlias(), text.data(), static_cast<int32_t>(text.size()), &status);
    Require(status);
    // One longer than the text, since its end is reported as a boundary too. For "a b" the entries
    // 2 and 3 are set; the start never is.
    std::vector<bool> mayBreakBefore(text.size() + 1);
    for (int32_t at = ubrk_next(breaks.getAlias()); at != UBRK_DONE; at = ubrk_next(breaks.getAlias()))
        mayBreakBefore[at] = true;
    return mayBreakBefore;
}

class Shaper {
public:
    Shaper(ShapedText& shaped, const ShapedText::Options& options)
        : shaped(shaped), text(shaped.source.text), options(options) {}

    void Run() {
        FindBidiLevels();
        // The main font has only the ideographs of Japanese, and a Chinese text in two fonts looks ragged.
        hasForeignIdeographs = std::ranges::any_of(
            text, [](char16_t unit) { return ScriptOf(unit) == HB_SCRIPT_HAN && !Font::Main(false).Has(unit); });

        RunKind run;
        size_t runStart = 0;
        for (size_t at = 0, next = 0; at < text.size(); at = next) {
            char32_t character = 0;
            U16_NEXT(text, next, text.size(), character);
            const RunKind kind = KindAt(at, character, run);
            // A character without a font always starts a run, so two sprites or line ends in a row
            // give two glyphs. At the first character the run so far is empty, and AddRun drops
            // it.
            if (kind != run || !kind.font) {
                AddRun(run, runStart, at);
                run = kind;
                runStart = at;
            }
        }
        AddRun(run, runStart, text.size());
    }

private:
    void FindBidiLevels() {
        // The levels then stay empty and count as 0, even if the options prefer right to left.
        if (std::ranges::none_of(text, IsRightToLeftLetter))
            return;
        const auto length = static_cast<int32_t>(text.size());
        shaped.isRightToLeft = options.prefersRightToLeft || ubidi_getBaseDirection(text.data(), length) == UBIDI_RTL;

        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUBiDiPointer bidi(ubidi_open());
        ubidi_setPara(bidi.getAlias(), text.data(), length, shaped.isRightToLeft ? 1 : 0, nullptr, &status);
        const UBiDiLevel* found = ubidi_getLevels(bidi.getAlias(), &status);
        // ICU's calls do nothing once the status holds a failure, so one check covers both. The
        // levels belong to `bidi`, hence the copy.
        Require(status);
        levels.assign(found, found + length);
        KeepNumbersWhole();
    }

    // After Arabic letters the bidirectional rules take digits for Arabic ones, which leaves "%", "+" and units on
    // the wrong side ("%1" for "1%") and splits "12.5/s" around its slash. A number with its sign and unit reads from
    // the left as one piece, wherever it stands.
    void KeepNumbersWhole() {
        const auto isPart = [](char16_t unit) {
            switch (u_charDirection(unit)) {
            case U_EUROPEAN_NUMBER:
            case U_ARABIC_NUMBER:
            case U_EUROPEAN_NUMBER_TERMINATOR:
            case U_EUROPEAN_NUMBER_SEPARATOR:
            case U_COMMON_NUMBER_SEPARATOR:
            // Letters that run from the left are parts as well, which takes in units such as "kg";
            // a space is not, and ends the piece.
            case U_LEFT_TO_RIGHT: return true;
            default: return false;
            }
        };
        const auto isDigit = [](char16_t unit) {
            const UCharDirection direction = u_charDirection(unit);
            return direction == U_EUROPEAN_NUMBER || direction == U_ARABIC_NUMBER;
        };
        for (size_t start = 0; start < text.size();) {
            if (!isPart(text[start])) {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < text.size() && isPart(text[end]))
                ++end;
            // Kept before the trimming below: a lone comma is trimmed to nothing, and going on
            // from `end` would never move past it.
            const size_t next = end;
            // A full stop or a comma after the number belongs to the sentence.
            while (end > start && u_charDirection(text[end - 1]) == U_COMMON_NUMBER_SEPARATOR)
                --end;
            const auto digit = std::find_if(text.begin() + static_cast<ptrdiff_t>(start),
                                            text.begin() + static_cast<ptrdiff_t>(end), isDigit);
            if (digit != text.begin() + static_cast<ptrdiff_t>(end)) {
                // The first digit's level decides, raised to even because odd levels run from the
                // right: 1 becomes 2, and 2 stays. In "12.5/s," the first six units get it and the
                // comma does not. A piece without a digit keeps its levels.
                const uint8_t level = levels[digit - text.begin()];
                std::fill(levels.begin() + static_cast<ptrdiff_t>(start), levels.begin() + static_cast<ptrdiff_t>(end),
                          static_cast<uint8_t>(level + level % 2));
            }
            start = next;
        }
    }

    RunKind KindAt(size_t unit, char32_t character, const RunKind& before) const {
        const TextStyle& style = shaped.source.StyleAt(unit);
        RunKind kind{nullptr, ScriptOf(character), style.scale, levels.empty() ? uint8_t{0} : levels[unit],
                     character == U' '};
        if (!style.sprite.empty() || u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR)
            return kind;

        // A combining mark stays in its letter's font when that font has it, since a mark is
        // placed on its letter only within one run.
        const bool clingsToLetter = kind.script == HB_SCRIPT_INHERITED && before.font && before.font->Has(character);
        kind.font = clingsToLetter ? before.font : &FontFor(character, kind.script, style.bold);
        // Punctuation and digits mostly have no script of their own and take that of the run
        // before, so "a-b" in one font is one run, not three. Where the font differs from the one
        // before, they keep theirs.
        if ((kind.script == HB_SCRIPT_COMMON || kind.script == HB_SCRIPT_INHERITED) && kind.font == before.font)
            kind.script = before.script;
        return kind;
    }

    Font& FontFor(char32_t character, hb_script_t script, bool bold) const {
        Font& main = Font::Main(bold);
        if (main.Has(character) && !(hasForeignIdeographs && script == HB_SCRIPT_HAN))
            return main;
        Font* fallback = Font::Fallback(character);
        return fallback ? *fallback : main;
    }

    void AddRun(const RunKind& kind, size_t start, size_t end) {
        if (start == end)
            return;
        if (kind.font)
            return AddLetters(kind, start, end);

        constexpr float kTabWidth = 1;
        const std::string& sprite = shaped.source.StyleAt(start).sprite;
        // Such a run is one character long, so its first unit tells all. Without a sprite, a tab
        // at scale 1.5 advances 1.5 ems and a line feed 0.
        float width = text[start] == u'\t' ? kTabWidth : 0;
        if (!sprite.empty() && options.spriteWidth)
            width = options.spriteWidth(sprite);
        shaped.glyphs.push_back(
            {.unit = static_cast<uint32_t>(start), .advance = width * kind.scale, .bidiLevel = kind.bidiLevel});
    }

    void AddLetters(const RunKind& kind, size_t start, size_t end) {
        static hb_buffer_t* const buffer = hb_buffer_create();
        const bool isRightToLeft = kind.bidiLevel % 2 == 1;
        hb_buffer_clear_contents(buffer);
        // HarfBuzz gets the whole text and the run's place in it, so that Arabic letters at a
        // run's edge can take their joined forms, and clusters count units from the start of the
        // text.
        hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()),
                            start, static_cast<int>(end - start));
        hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, kind.script);
        hb_shape(kind.font->Shaper(), buffer, nullptr, 0);
        // HarfBuzz gives a run from the right in visual order; reversed, it follows the text like
        // the others.
        if (isRightToLeft)
            hb_buffer_reverse(buffer);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // An advance of 500 in a font of 1000 units per em, at scale 2, becomes 1 em.
        const float toEms = kind.scale / kind.font->UnitsPerEm();
        for (unsigned index = 0; index < count; ++index) {
            const hb_glyph_position_t& position = positions[index];
            shaped.glyphs.push_back({kind.font, glyphs[index].codepoint, glyphs[index].cluster,
                                     static_cast<float>(position.x_advance) * toEms,
                                     Vec2(position.x_offset, position.y_offset) * toEms, kind.bidiLevel});
        }
    }

    ShapedText& shaped;
    const std::u16string& text;
    const ShapedText::Options& options;
    std::vector<uint8_t> levels;  // empty when all runs from the left
    bool hasForeignIdeographs = false;
};

}  // namespace

ShapedText ShapedText::Shape(RichText source, const Options& options) {
    ++shapeCount;
    // The source is moved in before shaping, as Shaper reads the text through a reference into
    // `shaped`.
    ShapedText shaped{.source = std::move(source)};
    Shaper(shaped, options).Run();
    if (options.findsBreaks)
        shaped.mayBreakBefore = FindBreaks(shaped.source.text);
    return shaped;
}

uint64_t ShapedText::ShapeCount() {
    return shapeCount;
}

}  // namespace Engine
