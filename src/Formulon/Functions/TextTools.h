#pragma once

#include "Formulon/Value.h"

// Work on UTF-16 texts for the text functions. It takes linear time whatever the texts hold.
namespace Formulon::Functions {

// Case changes go code unit by code unit, so they keep lengths and positions.
Value::Text Lower(Value::Text text);
Value::Text Upper(Value::Text text);
Value::Text Trimmed(std::u16string_view text);

// The index of the first match at or after `from`, or npos.
size_t IndexOf(std::u16string_view haystack, std::u16string_view needle, size_t from = 0);
// An empty `old` throws ArgumentError.
Value::Text ReplaceAll(std::u16string_view text, std::u16string_view old, std::u16string_view replacement);

}  // namespace Formulon::Functions
