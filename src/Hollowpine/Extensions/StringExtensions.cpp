/*
 * Groups digits, tidies names and wraps rich text, taking and giving UTF-8. Where single
 * characters are counted, tested or replaced, the text is decoded to code points first and encoded
 * at the end, so that no multi-byte character is split. The dot, comma and space forms all go
 * through Separate with groups of 3.
 */
#include "Hollowpine/Extensions/StringExtensions.h"

#include "Base/Errors.h"
#include "Base/Text.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace Hollowpine {

std::string Separate(std::string_view text, std::string_view separator, int offset, int spacing) {
    if (spacing < 1)
        throw Base::RangeError("Cannot make groups of {} characters.", spacing);
    std::u32string characters = Base::DecodeUtf8(text);
    const std::u32string gap = Base::DecodeUtf8(separator);
    // Going from right to left keeps the positions still to come valid after an insertion.
    // "1234567" in groups of 3 has its gaps put at 4 and then at 1, which gives "1.234.567"; "123"
    // starts at 0 and stays whole. A negative offset counts as 0.
    for (ptrdiff_t at = std::ssize(characters) - std::max(offset, 0) - spacing; at > 0; at -= spacing)
        characters.insert(at, gap);
    return Base::EncodeUtf8(characters);
}

std::string DotSeparate(std::string_view text, int offset) {
    return Separate(text, ".", offset, 3);
}

std::string CommaSeparate(std::string_view text, int offset) {
    return Separate(text, ",", offset, 3);
}

std::string SpaceSeparate(std::string_view text, int offset) {
    return Separate(text, " ", offset, 3);
}

std::string Capitalize(std::string_view text) {
    size_t firstLength = 0;
    // firstLength is in bytes, not characters, and stays 0 for an empty text, which then comes
    // back empty.
    if (!text.empty())
        Base::DecodeNext(text, firstLength);
    return Base::ToUpper(text.substr(0, firstLength)).append(text.substr(firstLength));
}

std::string NiceName(std::string_view text) {
    std::u32string name = Base::DecodeUtf8(Base::Replace(text, "_", " "));
    // Digits and spaces before the first letter go as well, so a text without letters gives an
    // empty name.
    name.erase(name.begin(), std::ranges::find_if(name, u_isalpha));
    if (name.empty())
        return {};
    name[0] = u_toupper(name[0]);

    const ptrdiff_t end = std::ssize(name) - 2;
    for (ptrdiff_t at = 0; at < end; ++at) {
        const char32_t next = name[at + 1];
        if (name[at] == ' ')
            name[at + 1] = u_toupper(next);
        // A capital starts a word when a small letter stands on either side of it: "HTTPServer" is
        // parted before the S, as "e" follows, and becomes "HTTP Server". The ++at lands on the
        // new space, so the loop goes on from the capital.
        if (u_isupper(next) && (u_islower(name[at]) || u_islower(name[at + 2])))
            name.insert(++at, 1, ' ');
    }
    return Base::EncodeUtf8(name);
}

std::string CleanName(std::string_view text, std::string_view keepCharacters) {
    const std::u32string kept = Base::DecodeUtf8(keepCharacters);
    std::u32string name = Base::DecodeUtf8(text);
    std::ranges::replace_if(name, [&](char32_t c) { return !u_isalnum(c) && kept.find(c) == kept.npos; }, U'_');
    return Base::EncodeUtf8(name);
}

std::vector<std::string> GetLines(std::string_view text, bool removeEmptyLines) {
    // The pairs must go first: with the lone "\r" replaced before them, each "\r\n" would count as
    // two line ends.
    const std::string plain = Base::Replace(Base::Replace(text, "\r\n", "\n"), "\r", "\n");
    return Base::Split(plain, '\n', removeEmptyLines ? Base::EmptyPieces::Drop : Base::EmptyPieces::Keep);
}

std::string Bold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string StringExtensions::Color(std::string_view text, Base::Color color) {
    return fmt::format("<color={}>{}</color>", color.ToString(), text);
}

}  // namespace Hollowpine
