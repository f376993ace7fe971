/*
 * Case, trimming and search helpers over UTF-16 code units. ReplaceAll drives IndexOf, which scans
 * the haystack once and never steps back in it.
 */
#include "Formulon/Functions/TextTools.h"

#include "Base/Errors.h"
#include "Formulon/Limits.h"

#include <unicode/uchar.h>

namespace Formulon::Functions {

using Text = Value::Text;

Text Lower(Text text) {
    for (char16_t& unit : text)
        unit = static_cast<char16_t>(u_tolower(unit));
    return text;
}

// The mapping is one unit to one unit, so letters whose capital form is longer stay as they are:
// "ß" is not turned into "SS".
Text Upper(Text text) {
    for (char16_t& unit : text)
        unit = static_cast<char16_t>(u_toupper(unit));
    return text;
}

Text Trimmed(std::u16string_view text) {
    while (!text.empty() && u_isUWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && u_isUWhiteSpace(text.back()))
        text.remove_suffix(1);
    return Text(text);
}

// Knuth-Morris-Pratt: the standard search is quadratic over the repetitive texts that rept() makes so easily.
size_t IndexOf(std::u16string_view haystack, std::u16string_view needle, size_t from) {
    // border[n]: how much of the needle still matches when a match of n units breaks off.
    std::vector<size_t> border(needle.size() + 1);
    // Needs matched < needle.size(). For the needle "aab" with 2 matched and the unit 'a', 'b'
    // differs, so matched falls to border[2] = 1, where 'a' fits, and the result is 2.
    const auto extend = [&](size_t matched, char16_t unit) {
        while (matched > 0 && needle[matched] != unit)
            matched = border[matched];
        return needle[matched] == unit ? matched + 1 : 0;
    };
    // Matches the needle against itself. Starting at 1 leaves border[1] at 0, and each step reads
    // only borders already filled in.
    for (size_t i = 1; i < needle.size(); ++i)
        border[i + 1] = extend(border[i], needle[i]);

    size_t matched = 0;
    size_t end = from;
    while (matched < needle.size() && end < haystack.size())
        matched = extend(matched, haystack[end++]);
    // An empty needle matches at once, and the result is `from`.
    return matched == needle.size() ? end - matched : Text::npos;
}

Text ReplaceAll(std::u16string_view text, std::u16string_view old, std::u16string_view replacement) {
    if (old.empty())
        throw Base::ArgumentError("The text to replace is empty.");
    Text result;
    // The view is cut after each match, so replacements are not searched again and matches do not
    // overlap: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t index = IndexOf(text, old); index != Text::npos; index = IndexOf(text, old)) {
        Limits::RequireTextLength(static_cast<double>(result.size() + index + replacement.size()));
        result.append(text.substr(0, index)).append(replacement);
        text.remove_prefix(index + old.size());
    }
    return result.append(text);
}

}  // namespace Formulon::Functions
