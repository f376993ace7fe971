#pragma once

#include "Base/Color.h"

#include <string>
#include <string_view>

// Rich text for labels and log lines.
namespace QZR {

std::string InColor(std::string_view text, Base::Color color);
// `color` is a name, or # and hexadecimal digits.
std::string InColor(std::string_view text, std::string_view color);
std::string InRed(std::string_view text);
std::string InGreen(std::string_view text);
std::string InCyan(std::string_view text);
std::string InOrange(std::string_view text);
std::string InYellow(std::string_view text);
std::string InBlue(std::string_view text);
std::string InSize(std::string_view text, int size);
std::string InBold(std::string_view text);

// A member's name made readable: "_maxHealth2" becomes "max Health 2".
std::string BeautifyName(std::string_view label);

}  // namespace QZR
