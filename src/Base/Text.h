#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout. Nothing here depends on the machine's locale.
namespace Base {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

enum class EmptyPieces { Keep, Drop };

// An empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
// The runs between white space.
std::vector<std::string> SplitWords(std::string_view text);

// Joins what `toText` makes of each item.
template <class Range, class ToText>
std::string Join(const Range& items, std::string_view separator, ToText toText) {
    std::string joined;
    std::string_view gap;
    for (const auto& item : items) {
        joined += gap;
        joined += toText(item);
        gap = separator;
    }
    return joined;
}

template <class Range>
std::string Join(const Range& texts, std::string_view separator) {
    return Join(texts, separator, [](std::string_view text) { return text; });
}

// These drop ASCII white space, and give a view into `text`.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
// Every occurrence, from left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
// Character for character, in every script.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Malformed input gives kReplacementCharacter. DecodeNext reads at `offset`, which must be inside the text, and moves
// it on.
char32_t DecodeNext(std::string_view text, size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t character);
std::string EncodeUtf8(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace Base
