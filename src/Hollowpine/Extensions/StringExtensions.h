#pragma once

#include "Base/Color.h"

#include <string>
#include <string_view>
#include <vector>

// Digit grouping, names and rich text.
namespace Hollowpine {

// Puts `separator` before every `spacing` characters, from the right. The last `offset` are left out of the grouping,
// and a sign counts as a character.
std::string Separate(std::string_view text, std::string_view separator, int offset, int spacing);
std::string DotSeparate(std::string_view text, int offset = 0);
std::string CommaSeparate(std::string_view text, int offset = 0);
std::string SpaceSeparate(std::string_view text, int offset = 0);

std::string Capitalize(std::string_view text);
// "_maxHealth_bar" becomes "Max Health Bar".
std::string NiceName(std::string_view text);
// Whatever is not a letter, a digit or one of `keepCharacters` becomes "_".
std::string CleanName(std::string_view text, std::string_view keepCharacters = {});
std::vector<std::string> GetLines(std::string_view text, bool removeEmptyLines = false);

std::string Bold(std::string_view text);

// Apart, so that it does not hide the type of the same name.
namespace StringExtensions {
std::string Color(std::string_view text, Base::Color color);
}

}  // namespace Hollowpine
