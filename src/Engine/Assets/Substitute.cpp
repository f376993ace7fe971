/*
 * Scans the text once from left to right. What `lookUp` gives goes straight to the result and is
 * not scanned again, so nested names are the caller's to expand.
 */
#include "Engine/Assets/Substitute.h"

#include <cctype>

namespace Engine {

std::string Substitute(std::string_view text, char sign, Base::FunctionRef<std::string(std::string_view)> lookUp) {
    std::string result;
    for (size_t at; (at = text.find(sign)) != std::string_view::npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);

        const bool isBraced = text.starts_with('{') && text.find('}') != std::string_view::npos;
        const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        // For "@{gap}px" this is 5, braces included, and the name is the 3 characters between
        // them.
        const size_t length = isBraced ? text.find('}') + 1 : std::ranges::find_if_not(text, isLetter) - text.begin();
        // Either a doubled sign, whose second half is dropped, or a lone one, which stays as it
        // is.
        if (length == 0) {
            result += sign;
            text.remove_prefix(text.starts_with(sign));
        } else {
            result += lookUp(text.substr(isBraced, length - (isBraced ? 2 : 0)));
            text.remove_prefix(length);
        }
    }
    return result += text;
}

}  // namespace Engine
