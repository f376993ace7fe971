/*
 * Wraps text in rich text tags and makes member names readable. The colour helpers all end in the
 * InColor overload that takes a string, so the colour tag is written in one place. Text goes in
 * unchanged, so a wrapped result can be wrapped again.
 */
#include "QZR/Extensions/StringExtensions.h"

#include "Base/Text.h"

#include <fmt/format.h>

namespace QZR {

std::string InColor(std::string_view text, Base::Color color) {
    return InColor(text, color.ToString());
}

std::string InColor(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string InRed(std::string_view text) {
    return InColor(text, "#FF0000FF");
}

std::string InGreen(std::string_view text) {
    return InColor(text, "#00FF00FF");
}

std::string InCyan(std::string_view text) {
    return InColor(text, "#00FFFFFF");
}

std::string InOrange(std::string_view text) {
    return InColor(text, "#FF8000FF");
}

std::string InYellow(std::string_view text) {
    return InColor(text, "#FFEB04FF");
}

std::string InBlue(std::string_view text) {
    return InColor(text, "#0000FFFF");
}

std::string InSize(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string InBold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string BeautifyName(std::string_view label) {
    while (label.starts_with('_'))
        label.remove_prefix(1);

    std::string name;
    // Both flags start true so that a capital or digit at the very start gets no space before it.
    bool afterUpper = true;
    bool afterDigit = true;
    for (const char c : label) {
        const bool isUpper = c >= 'A' && c <= 'Z';
        const bool isDigit = Base::IsAsciiDigit(c);
        // Only the first capital or digit of a run gets a space: "maxHP20" becomes "max HP 20".
        if ((isUpper && !afterUpper) || (isDigit && !afterDigit))
            name += ' ';
        name += c == '_' ? ' ' : c;
        afterUpper = isUpper;
        afterDigit = isDigit;
    }
    return name;
}

}  // namespace QZR
