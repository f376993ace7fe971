/*
 * Finds the first colour of that name and returns its string without the leading character, or
 * white.
 */
#include "QZR/Localization/TextColors.h"

#include <algorithm>

namespace QZR {

REGISTER(TextColors)

std::string TextColors::GetRGB(std::string_view name) const {
    const auto found = std::ranges::find(colorNames, name, &ColorName::Name);
    return found == colorNames.end() ? "FFFFFF" : found->Color.ToString().substr(1);
}

}  // namespace QZR
