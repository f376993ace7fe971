#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Readers of plain values, the same in every locale. White space around the value and a leading + are allowed; a
// number that does not fit is refused. The Parse forms throw FormatError where the TryParse forms give nothing.
namespace Base {

std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
// Digits with an optional fraction and exponent, "Infinity" or "NaN".
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "True" or "False", in any case.
std::optional<bool> TryParseBool(std::string_view text);

int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace Base
