#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What DateTime and TimeSpan share in writing and reading their texts.
namespace Base::TimeText {

// A run of one field letter, or (with a width of 0) one literal character.
struct PatternItem {
    char letter;
    int width;
};

// Throws FormatError for a quote or an escape that is left open.
std::vector<PatternItem> SplitPattern(std::string_view pattern, std::string_view fieldLetters);

// The first `width` decimals of a fraction of a second that is given in ticks.
std::string Fraction(int64_t ticks, int width);

// Takes pieces off the front of a text. A read that fails takes nothing.
struct Scanner {
    std::string_view rest;

    void SkipSpace();
    bool Take(char character);
    // Words and names match in any case.
    bool TakeWord(std::string_view word);
    // The index of the name that is there, in full or as its first three letters.
    std::optional<int> Name(std::span<const std::string_view> names);
    std::optional<int> Number(int minDigits, int maxDigits);
    // Decimals of a second, in ticks.
    std::optional<int> FractionTicks(int minDigits, int maxDigits);
};

}  // namespace Base::TimeText
