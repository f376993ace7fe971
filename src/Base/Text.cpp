/*
 * Splits, trims, recases and converts UTF-8 text. Decoding goes through DecodeNext and encoding
 * through AppendUtf8, and both put the replacement character in place of what is malformed.
 * Trimming, word splitting and ASCII recasing work on plain bytes, which cannot break a longer
 * character, since its bytes all lie above ASCII. The trimmed views point into the caller's text.
 */
#include "Base/Text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Base {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= from && c < from + 26)
            c = static_cast<char>(c - from + to);
    }
    return shifted;
}

// Maps one character to one, so a letter whose other case takes two, such as the German sharp s,
// stays as it is. The length in bytes may still change.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string mapped;
    for (size_t offset = 0; offset < text.size();)
        AppendUtf8(mapped, map(static_cast<UChar32>(DecodeNext(text, offset))));
    return mapped;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 every time and the loop would never end, so the
        // text then counts as one piece.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // With Keep, "a,,b" gives three pieces and an empty text gives one empty piece.
        if (!piece.empty() || empty == EmptyPieces::Keep)
            pieces.emplace_back(piece);
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // The text starts at a word here, so the length of the word just stored is how far to move on.
    for (text = TrimStart(text); !text.empty(); text = TrimStart(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    return words;
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    // For blank text the search returns npos, and substr would throw for a start beyond the end.
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::string_view TrimEnd(std::string_view text) {
    // For blank text npos + 1 wraps round to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Text put in by `to` is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string ToLowerAscii(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto nextFolded = [](std::string_view text, size_t& offset) {
        return u_foldCase(static_cast<UChar32>(DecodeNext(text, offset)), U_FOLD_CASE_DEFAULT);
    };
    // Each text has its own offset, as matching letters can differ in length: the Kelvin sign
    // takes three bytes and folds to a one-byte k.
    size_t inA = 0;
    size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        if (nextFolded(a, inA) != nextFolded(b, inB))
            return false;
    }
    return inA == a.size() && inB == b.size();
}

// The offset must be below the size. It moves on even over malformed bytes, so loops that call
// this come to an end.
char32_t DecodeNext(std::string_view text, size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), character);
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();)
        characters += DecodeNext(text, offset);
    return characters;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character))
        character = kReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    // This macro checks nothing, so it depends on the replacement above and on the buffer having
    // room for the longest character.
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        AppendUtf8(text, character);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = DecodeNext(text, offset);
        // A character beyond 16 bits becomes a pair: U+1F600 gives D83D and DE00.
        if (U_IS_BMP(character))
            units += static_cast<char16_t>(character);
        else
            units += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t offset = 0; offset < units.size();) {
        UChar32 character = 0;
        // A surrogate without its partner comes out as itself, and AppendUtf8 then replaces it.
        U16_NEXT(units, offset, units.size(), character);
        AppendUtf8(text, character);
    }
    return text;
}

}  // namespace Base
