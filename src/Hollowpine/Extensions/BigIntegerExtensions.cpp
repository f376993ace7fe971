/*
 * Bounds, ratios and percentages of big whole amounts, where integer division decides what is
 * lost.
 */
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Hollowpine {

using Base::BigInteger;

BigInteger Min(const BigInteger& value, const BigInteger& min) {
    return value < min ? min : value;
}

BigInteger Max(const BigInteger& value, const BigInteger& max) {
    return value > max ? max : value;
}

float FloatRational(const BigInteger& value, const BigInteger& maxValue, int /*accuracy*/) {
    constexpr int kScale = 1000;
    if (value.IsZero())
        return 0;
    // Multiplying by 1000 before the whole division keeps three decimals: 300 of 1000 gives 3333,
    // then 3.333, and about 0.30003 in the end.
    return 1 / ((maxValue * kScale / value).ToFloat() / kScale);
}

BigInteger RationalCeil(const BigInteger& value, const BigInteger& multiplyValue, const BigInteger& divideValue) {
    // Also spares the division when both are zero.
    if (multiplyValue == divideValue)
        return value;
    const BigInteger product = value * multiplyValue;
    // 10 * 15 / 100 has the product 150, which gives 1 with 50 left over, so 2.
    return product / divideValue + (product % divideValue > 0 ? 1 : 0);
}

Base::BigInteger PlusPercent(const Base::BigInteger& value, const Base::BigInteger& percent) {
    return value + RationalCeil(value, percent, 100);
}

}  // namespace Hollowpine
