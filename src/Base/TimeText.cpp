/*
 * Splits format patterns into fields and literals, and reads numbers, words and decimals off the
 * front of a text. A Scanner holds just the view of what is left: a successful read shortens it,
 * and a failed one returns before touching it, so a caller can try one form after another.
 */
#include "Base/TimeText.h"

#include "Base/Errors.h"

#include <algorithm>
#include <cctype>

namespace Base::TimeText {
namespace {

constexpr int kTickDecimals = 7;

int LeadingDigits(std::string_view text, int limit) {
    text = text.substr(0, limit);
    return static_cast<int>(std::min(text.find_first_not_of("0123456789"), text.size()));
}

}  // namespace

std::vector<PatternItem> SplitPattern(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<PatternItem> items;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        // Tested ahead of the quotes, so an escaped quote is a literal, inside quotes as well.
        if (letter == '\\') {
            if (++i == pattern.size())
                throw FormatError("The pattern '{}' ends in an escape.", pattern);
            items.push_back({pattern[i], 0});
        } else if (quote ? letter == quote : letter == '\'' || letter == '"') {
            quote = quote ? '\0' : letter;
        } else if (!quote && fieldLetters.find(letter) != fieldLetters.npos) {
            const size_t end = std::min(pattern.find_first_not_of(letter, i), pattern.size());
            items.push_back({letter, static_cast<int>(end - i)});
            // Stays on the run's last letter, since the loop itself steps on.
            i = end - 1;
        } else if (quote || letter != '%') {
            // A % outside quotes yields nothing: with d as a field letter, "%d" is one field of
            // width 1.
            items.push_back({letter, 0});
        }
    }
    if (quote)
        throw FormatError("The pattern '{}' leaves a quote open.", pattern);
    return items;
}

std::string Fraction(int64_t ticks, int width) {
    if (width > kTickDecimals)
        throw FormatError("A second has only {} decimals.", kTickDecimals);
    // The ticks must be from 0 to 9,999,999 for the padding to line up. Decimals are cut, not
    // rounded: 1,239,999 at width 3 gives "123".
    return fmt::format("{:07}", ticks).substr(0, width);
}

void Scanner::SkipSpace() {
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
}

bool Scanner::Take(char character) {
    if (!rest.starts_with(character))
        return false;
    rest.remove_prefix(1);
    return true;
}

bool Scanner::TakeWord(std::string_view word) {
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    if (!std::ranges::equal(rest.substr(0, word.size()), word, {}, lower, lower))
        return false;
    rest.remove_prefix(word.size());
    return true;
}

std::optional<int> Scanner::Name(std::span<const std::string_view> names) {
    for (int i = 0; i < std::ssize(names); ++i) {
        // The full name goes first; otherwise "March" would give up only "Mar" and leave "ch" in
        // the text.
        if (TakeWord(names[i]) || TakeWord(names[i].substr(0, 3)))
            return i;
    }
    return std::nullopt;
}

std::optional<int> Scanner::Number(int minDigits, int maxDigits) {
    // 999,999,999 fits in an int, while ten digits may not. Digits beyond the limit stay in the
    // text.
    constexpr int kDigitsThatFit = 9;
    const int count = LeadingDigits(rest, std::min(maxDigits, kDigitsThatFit));
    if (count < minDigits)
        return std::nullopt;
    int number = 0;
    for (const char digit : rest.substr(0, count))
        number = number * 10 + (digit - '0');
    rest.remove_prefix(count);
    return number;
}

std::optional<int> Scanner::FractionTicks(int minDigits, int maxDigits) {
    const int count = LeadingDigits(rest, maxDigits);
    if (count < minDigits)
        return std::nullopt;
    int ticks = 0;
    // Fills up with zeros on the right to reach whole ticks: "25" becomes 2,500,000.
    for (int i = 0; i < kTickDecimals; ++i)
        ticks = ticks * 10 + (i < count ? rest[i] - '0' : 0);
    rest.remove_prefix(count);
    return ticks;
}

}  // namespace Base::TimeText
