/*
 * Shapes marked-up text and breaks it into lines, then checks reading order, joined letters, fonts
 * and line breaks. Shown gives the characters of each line from left to right as they appear on
 * the screen, with the lines joined by a bar. Widths are never written as numbers: WidthOf
 * measures a sample text, so the cases do not depend on the metrics of the fonts. Text wraps at a
 * width only when it was shaped with findsBreaks.
 */
#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Text/TextLines.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

ShapedText Shape(std::string_view markup, ShapedText::Options options = {}) {
    return ShapedText::Shape(RichText::Parse(markup, {}), options);
}

// Each line's characters from left to right, with "|" between the lines.
std::string Shown(const ShapedText& text, float width = Base::kInfinity) {
    return Base::Join(TextLines::Break(text, width, 1).lines, "|", [&](const TextLines::Line& line) {
        std::u16string letters;
        for (const size_t index : TextLines::VisualOrder(text, line))
            letters += text.CharacterOf(text.glyphs[index]);
        return Base::FromUtf16(letters);
    });
}

float WidthOf(std::string_view markup) {
    // At unlimited width only written line breaks count, so this is the natural width of the
    // widest line.
    return TextLines::Break(Shape(markup), Base::kInfinity, 1).size.x;
}

TEST(Shaping, RightToLeftLettersAreReversedOnceAndDigitsAndLatinNever) {
    const std::string alef = "\u05D0";
    const std::string bet = "\u05D1";
    // The first letter makes the whole line run from the right, so it is read from the right end:
    // the two letters, then 125, then go, then the mark. The tag that ends inside 125 must not
    // split the number.
    EXPECT_EQ(Shown(Shape(alef + "<color=red>" + bet + " 12</color>5 go!")), "!go 125 " + bet + alef);
    EXPECT_EQ(Shown(Shape("go " + alef + bet)), "go " + bet + alef);
    EXPECT_EQ(Shown(Shape("go " + alef + bet, {.prefersRightToLeft = true})), bet + alef + " go");
    // Without any right-to-left letter the preference changes nothing.
    EXPECT_EQ(Shown(Shape("3 / 5!", {.prefersRightToLeft = true})), "3 / 5!");
    // The order is worked out for each line after breaking, and the space at the break is dropped.
    EXPECT_EQ(Shown(Shape(alef + " 1 " + bet, {.findsBreaks = true}), WidthOf(alef + " 1 ")), "1 " + alef + "|" + bet);
}

// A number keeps its digits, its sign and its unit together, in the order they are written, inside right-to-left text.
TEST(Shaping, NumbersStayWholeInRightToLeftText) {
    const std::string chance = "\u0641\u0631\u0635\u0629";  // an Arabic word
    // The same letters as above in reverse, as they stand from left to right on the screen.
    const std::string shown = "\u0629\u0635\u0631\u0641";
    const ShapedText::Options fromRight{.prefersRightToLeft = true};
    struct Case {
        std::string markup;
        std::string expected;
    };
    // A full stop that ends the sentence goes to the left of the number, while one inside 12.5
    // stays put. With spaces round the slash, 2 and 3 are two numbers and are read from the right.
    for (const Case& test : std::vector<Case>{
             {chance + " <color=white>1%</color>", "1% " + shown},
             {chance + " 1%", "1% " + shown},
             {chance + " +100%", "+100% " + shown},
             {chance + " 12.5/s", "12.5/s " + shown},
             {chance + " 1.5K/s", "1.5K/s " + shown},
             {chance + " 5%.", ".5% " + shown},
             {chance + " 2 / 3", "3 / 2 " + shown},
         })
        EXPECT_EQ(Shown(Shape(test.markup, fromRight)), test.expected) << test.markup;
}

TEST(Shaping, ArabicLettersJoinEvenAcrossATag) {
    const auto firstGlyph = [](std::string_view markup) { return Shape(markup).glyphs.front().id; };
    // The letter has another shape when one follows it. A change of size between the two must not
    // undo that, so shaping has to look across the tag.
    EXPECT_NE(firstGlyph("\u0639\u0645"), firstGlyph("\u0639"));
    EXPECT_EQ(firstGlyph("\u0639\u0645"), firstGlyph("\u0639<size=150%>\u0645"));
}

TEST(Shaping, EveryScriptHasAFont) {
    // Glyph 0 is what a font gives for a character it does not have.
    for (const auto& glyph : Shape("Ag Жя عرب אב 时间 時間かなカナ 한글 → ★ ×").glyphs)
        EXPECT_NE(glyph.id, 0u) << "at " << glyph.unit;
    const ShapedText chinese = Shape("时间旅行");
    // The word must not be put together from several fonts, which would show as uneven strokes.
    EXPECT_EQ(chinese.glyphs.front().font, chinese.glyphs.back().font);
}

TEST(Shaping, LinesBreakWhereTheScriptAllows) {
    const auto wrapped = [](std::string_view text, std::string_view widest) {
        // The small addition keeps rounding from pushing out a text that is exactly as wide as the
        // line.
        return Shown(Shape(text, {.findsBreaks = true}), WidthOf(widest) + 0.01f);
    };
    EXPECT_EQ(wrapped("one two  one\n\ntwo", "one two"), "one two|one||two");
    // Four letters would fit, but the full stop may not begin a line, so the fourth goes down with
    // it.
    EXPECT_EQ(wrapped("ああああ。い", "ああああ"), "あああ|あ。い");
    EXPECT_EQ(wrapped("mmmmm", "mm"), "mm|mm|m");
    // Even with no room, each line takes one character, so the breaking comes to an end.
    EXPECT_EQ(wrapped("ab", ""), "a|b");
    // Shaped without findsBreaks, the text ignores the width of 1. The written break still counts
    // and leaves an empty last line.
    EXPECT_EQ(Shown(Shape("one two<br>"), 1), "one two|");
}

TEST(Shaping, EvenLinesLeaveNoWordAloneAndAddNoLine) {
    const auto evenly = [](std::string_view text, std::string_view widest) {
        const ShapedText shaped = Shape(text, {.findsBreaks = true});
        return Base::Join(TextLines::BreakEvenly(shaped, WidthOf(widest) + 0.01f, 1).lines, "|",
                          [&](const TextLines::Line& line) {
                              std::u16string letters;
                              for (size_t index = line.firstGlyph; index < line.endGlyph; ++index)
                                  letters += shaped.CharacterOf(shaped.glyphs[index]);
                              return Base::FromUtf16(letters);
                          });
    };
    // Filling each line as far as it goes would leave "pet" alone on the second. The lines are
    // evened out instead, without adding a third.
    EXPECT_EQ(evenly("10% chance of a new pet", "10% chance of a new"), "10% chance|of a new pet");
    EXPECT_EQ(evenly("aa bb cc dd ee", "aa bb cc dd"), "aa bb cc|dd ee");
    EXPECT_EQ(evenly("one two", "one two"), "one two");
    // A written break stays where it is, and what follows it fits on one line and is left whole.
    EXPECT_EQ(evenly("one\ntwo three four", "one two three four"), "one|two three four");
    EXPECT_EQ(evenly("mmmmm", "mm"), "mm|mm|m") << "A word too long for the line is split as before.";
}

}  // namespace
}  // namespace Engine
