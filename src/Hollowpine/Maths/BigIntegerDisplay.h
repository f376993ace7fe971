#pragma once

#include "Base/BigInteger.h"
#include "Engine/Assets/Asset.h"

namespace Hollowpine {

// Writes a big amount short: its leading digits, grouped with points and never rounded, then a suffix. "12.34K".
class BigIntegerDisplay : public Engine::Asset {
public:
    // Empty below a thousand, and "??" beyond the table.
    std::string GetSuffix(const Base::BigInteger& amount) const;
    std::string GetFullCleanDisplay(const Base::BigInteger& amount) const;
    std::string GetFullCleanDisplay(const Base::BigInteger& amount, int accuracy) const;

    int displayAccuracy = 4;                    // one less than the characters that are kept
    std::vector<std::string> thousandsDisplay;  // for thousands, millions and so on

private:
    std::string SuffixForDigits(size_t count) const;

    DESCRIBE(BigIntegerDisplay, Engine::Asset, displayAccuracy, thousandsDisplay)
};

}  // namespace Hollowpine
