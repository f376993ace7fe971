/*
 * Checks how markup is parsed into plain text and styles, and that markup which cannot be
 * understood stays in the text. Spell writes a parse result back as one readable string, so that
 * each case is a pair of strings.
 */
#include "Engine/Text/RichText.h"

#include "Base/Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// The text, with the style in braces wherever it changes.
std::string Spell(std::string_view markup) {
    // With a font size of 40, a size of 80 comes out as a scale of 2.
    const RichText rich = RichText::Parse(markup, {.fontSize = 40});
    std::u16string spelt;
    std::string before;
    for (size_t unit = 0; unit < rich.text.size(); ++unit) {
        const TextStyle& style = rich.StyleAt(unit);
        const std::string now =
            fmt::format("{}{}{}{}{}{}", style.bold ? "b" : "", style.color ? style.color->ToString() : "",
                        style.scale != 1 ? fmt::format("x{}", style.scale) : "", style.gradient, style.sprite,
                        style.link >= 0 ? rich.links[style.link] : "");
        // A style is written only where it differs from the unit before; empty braces mark the
        // return to the plain style.
        if (std::exchange(before, now) != now)
            spelt += Base::ToUtf16("{" + now + "}");
        spelt += rich.text[unit] == RichText::kSpriteCharacter ? u'*' : rich.text[unit];
    }
    return Base::FromUtf16(spelt);
}

TEST(RichText, TagsBecomeStyles) {
    // Closing a colour brings back the one around it, tags may close out of order, as the gradient
    // outlasts the bold here, and an enormous size is held at 8 times.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=red>b<COLOR=#00FF0080>c</color>d</color>e", "a{#FF0000FF}b{#00FF0080}c{#FF0000FF}d{}e"},
        {"<size=50%>a</size><size=80>b<size=1e9%>c", "{x0.5}a{x2}b{x8}c"},
        {"<b>a<gradient=\"Gold\">b</b>c", "{b}a{bGold}b{Gold}c"},
        {"<allcaps>éa</allcaps>a<br>😀", "ÉAa\n😀"},
        {"a<sprite=2><sprite name=\"Arrow_Up\">b", "a{Inline2}*{Arrow_Up}*{}b"},
        {"<link=\"https://a.b/?c=d\">a</link>b", "{https://a.b/?c=d}a{}b"},
    };
    for (const auto& [markup, spelt] : cases)
        EXPECT_EQ(Spell(markup), spelt) << markup;
}

TEST(RichText, WhatIsBrokenStaysAsText) {
    for (const char* markup : {"1 < 2 > 0", "<", "<>", "<b", "<color=nope>a", "<color>", "<size=-5%>", "<size=NaN>",
                               "<sprite=x>", "<sprite name=>", "</br>", "<script>"})
        EXPECT_EQ(Spell(markup), markup);
    // A closing tag with nothing to close vanishes, unlike a broken one. Bytes that are not valid
    // UTF-8 each become the replacement character, even at the very end.
    EXPECT_EQ(Spell("</b></color>a<<b>b"), "a<{b}b");
    EXPECT_EQ(Spell("a\xFF<b>\xE2"), "a\uFFFD{b}\uFFFD");
}

}  // namespace
}  // namespace Engine
