/*
 * Shortens a big number to its leading digits and a suffix from thousandsDisplay, chosen by the
 * count of digits.
 */
#include "Hollowpine/Maths/BigIntegerDisplay.h"

#include "Hollowpine/Extensions/StringExtensions.h"

namespace Hollowpine {

REGISTER(BigIntegerDisplay)

std::string BigIntegerDisplay::GetSuffix(const Base::BigInteger& amount) const {
    return SuffixForDigits(Base::BigInteger::Abs(amount).ToString().size());
}

std::string BigIntegerDisplay::GetFullCleanDisplay(const Base::BigInteger& amount) const {
    return GetFullCleanDisplay(amount, displayAccuracy);
}

std::string BigIntegerDisplay::GetFullCleanDisplay(const Base::BigInteger& amount, int accuracy) const {
    // The sign is taken off first, or it would count as a digit.
    if (amount.Sign() < 0)
        return "-" + GetFullCleanDisplay(-amount, accuracy);
    const std::string digits = amount.ToString();
    if (digits.size() <= 3)
        return digits;

    // The extra character is for the dot: with an accuracy of 3, "1.234.567" is cut to "1.23", and
    // "123.456" to "123.", which then loses its dot.
    std::string kept = DotSeparate(digits).substr(0, accuracy + 1);
    if (kept.ends_with('.'))
        kept.pop_back();
    return kept + SuffixForDigits(digits.size());
}

std::string BigIntegerDisplay::SuffixForDigits(size_t count) const {
    // 1 to 3 digits give 0 and no suffix, 4 to 6 give 1, the first entry.
    const size_t groups = (count - 1) / 3;
    if (groups == 0)
        return {};
    return groups > thousandsDisplay.size() ? "??" : thousandsDisplay[groups - 1];
}

}  // namespace Hollowpine
