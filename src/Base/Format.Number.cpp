/*
 * Formats numbers by turning them into decimal digits, reading the pattern into a Layout, and
 * letting Write join the two. Integers get their digits from their plain text, reals from the
 * shortest text that reads back as the same value. A pattern is either a letter with an optional
 * precision, such as "F2", or a picture such as "#,##0.00". Hexadecimal, NaN and the infinities go
 * round this path.
 */
#include "Base/Format.h"

#include "Base/BigInteger.h"
#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Base {
namespace {

// A number as its decimal digits, so that rounding goes by what is written and not by the nearest binary fraction.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 12.5 is "125" with the point at 2, and 0.05 is "5" with the point at -1. DigitAt reads every
    // place outside the digits as zero.
    int point = 0;  // how many digits stand before the point; may lie outside them

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void Round(int decimals) {
        // Halves round away from zero: 1.25 to one decimal keeps 2 digits of "125", and the 5 that
        // follows turns "12" into "13".
        const int kept = point + decimals;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(std::clamp<ptrdiff_t>(kept, 0, std::ssize(digits)));
        if (roundsUp) {
            // Nines at the end carry over and can be dropped as zeros. 9.96 to one decimal leaves
            // "99", which empties; "0" with the point moved from 1 to 2 then becomes "1", which is
            // 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        // Zero also loses its sign, so -0.004 with "F2" gives "0.00" and not "-0.00".
        if (digits.find_first_not_of('0') == digits.npos)
            *this = {};
    }

    std::string Digits(int from, int to) const {
        std::string text;
        for (int index = from; index < to; ++index)
            text += DigitAt(index);
        return text;
    }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    int shift = 0;  // the power of ten to multiply by
    std::string prefix;
    std::string suffix;
};

// In "#,##0.00" the comma groups because digit places stand on both sides of it, the last 0 before
// the point asks for at least one whole digit, and the two after it for exactly two decimals.
// Other characters are kept as text before or after the number, and each percent sign also
// multiplies by 100.
Layout ReadPicture(std::string_view picture) {
    Layout layout{.minWhole = 0};
    bool seenDigit = false;
    bool seenPoint = false;
    bool pendingComma = false;
    for (const char c : picture) {
        if (c == '.') {
            seenPoint = true;
        } else if (c == ',') {
            pendingComma = seenDigit;
        } else if (c != '0' && c != '#') {
            (seenDigit || seenPoint ? layout.suffix : layout.prefix) += c;
            layout.shift += c == '%' ? 2 : 0;
        } else if (seenPoint) {
            ++layout.maxDecimals;
            if (c == '0')
                layout.minDecimals = layout.maxDecimals;
        } else {
            seenDigit = true;
            layout.grouped = pendingComma;
            if (c == '0' || layout.minWhole > 0)
                ++layout.minWhole;
        }
    }
    return layout;
}

// A pattern such as "F2". The letter is 0 for a picture.
struct Standard {
    char letter = 0;
    std::optional<int> precision;
};

Standard ReadStandard(std::string_view pattern) {
    if (pattern.empty())
        return {'G'};
    const char letter = ToUpperAscii(pattern.substr(0, 1))[0];
    const std::string_view precision = pattern.substr(1);
    // Whatever is not one letter with at most two digits is read as a picture, so "F123" is one
    // too.
    if (letter < 'A' || letter > 'Z' || precision.size() > 2 || !std::ranges::all_of(precision, IsAsciiDigit))
        return {};
    return {letter == 'R' ? 'G' : letter, TryParseInt(precision)};
}

// A single letter that does not suit the number throws FormatError, as "D" does for a real. "P1"
// moves the point by two places, so 0.256 gives "25.6 %".
Layout ReadLayout(std::string_view pattern, bool isWhole) {
    const auto [letter, precision] = ReadStandard(pattern);
    const int decimals = precision.value_or(2);
    if (letter == 0)
        return ReadPicture(pattern);
    if (letter == 'F' || letter == 'N')
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = letter == 'N'};
    if (letter == 'P')
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true, .shift = 2, .suffix = " %"};
    if (letter == 'D' && isWhole)
        return {.minWhole = std::max(1, precision.value_or(1))};
    if (letter == 'G')
        return {};
    throw FormatError("'{}' is not a pattern for this number.", pattern);
}

std::string Grouped(std::string_view digits) {
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever a multiple of three digits is left: "1234567" gets one with 6 left
        // and one with 3 left, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string Write(Decimal number, const Layout& layout) {
    // Shifted before rounding, so that the decimals are counted on the number as it is shown.
    number.point += layout.shift;
    number.Round(layout.maxDecimals);

    // Starting before the first digit pads with zeros: 7 with "D3" has its point at 1, so the
    // digits run from -2 to 1 and give "007".
    std::string whole = number.Digits(std::min(0, number.point - layout.minWhole), number.point);
    if (layout.grouped)
        whole = Grouped(whole);
    std::string fraction = number.Digits(number.point, number.point + layout.maxDecimals);
    while (std::ssize(fraction) > layout.minDecimals && fraction.ends_with('0'))
        fraction.pop_back();

    return (number.negative ? "-" : "") + layout.prefix + whole + (fraction.empty() ? "" : ".") + fraction +
           layout.suffix;
}

std::string FormatWhole(std::string plain, std::string_view pattern) {
    if (pattern.empty())
        return plain;
    const bool negative = plain.starts_with('-');
    plain.erase(0, negative ? 1 : 0);
    // With the sign taken off, all the characters are whole digits, so the point stands behind the
    // last one.
    return Write({negative, plain, static_cast<int>(plain.size())}, ReadLayout(pattern, true));
}

template <class Integer>
std::string FormatInteger(Integer number, std::string_view pattern) {
    const auto [letter, precision] = ReadStandard(pattern);
    if (letter != 'X')
        return FormatWhole(std::to_string(number), pattern);
    // The precision is the least width: 255 gives "00FF" with "X4" and "00ff" with "x4".
    const std::string hex = fmt::format("{:0{}x}", number, precision.value_or(1));
    return pattern.starts_with('X') ? ToUpperAscii(hex) : hex;
}

template <class Real>
Decimal ShortestDigits(Real number) {
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr;
    char* exponent = std::find(buffer, end, 'e');
    // 12.5 arrives as "1.25e+01". The exponent counts from behind the first digit, so the point is
    // one more, 2, once the dot is erased from the digits.
    Decimal decimal{number < 0, std::string(buffer, exponent), ParseInt({exponent + 1, end}) + 1};
    std::erase(decimal.digits, '.');
    return decimal;
}

template <class Real>
std::string FormatReal(Real number, std::string_view pattern, int plainDigits) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";

    Decimal decimal = ShortestDigits(number);
    if (ReadStandard(pattern).letter != 'G')
        return Write(decimal, ReadLayout(pattern, false));

    const int length = static_cast<int>(decimal.digits.size());
    const int exponent = decimal.point - 1;
    // Enough decimals that nothing is rounded: at the smallest plain exponent, -4, 0.00012 needs 5
    // and gets 6. The zeros left over are dropped by Write.
    Layout layout{.maxDecimals = length + 4};
    // A double of 1e14 is written out, while 1e15 becomes "1E+15" and 0.00001 becomes "1E-05". A
    // number with more digits than `plainDigits` stays plain as long as its whole part needs no
    // added zeros. The shift leaves one digit before the point.
    if (exponent < -4 || exponent >= std::max(plainDigits, length)) {
        layout.shift = -exponent;
        layout.suffix = fmt::format("E{:+03}", exponent);
    }
    return Write(decimal, layout);
}

}  // namespace

std::string FormatNumber(int64_t number, std::string_view pattern) {
    return FormatInteger(number, pattern);
}

std::string FormatNumber(uint64_t number, std::string_view pattern) {
    return FormatInteger(number, pattern);
}

std::string FormatNumber(float number, std::string_view pattern) {
    return FormatReal(number, pattern, 7);
}

std::string FormatNumber(double number, std::string_view pattern) {
    return FormatReal(number, pattern, 15);
}

// "X" is handled only in FormatInteger, so here it throws FormatError.
std::string FormatNumber(const BigInteger& number, std::string_view pattern) {
    return FormatWhole(number.ToString(), pattern);
}

}  // namespace Base
