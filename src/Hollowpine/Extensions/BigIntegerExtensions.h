#pragma once

#include "Base/BigInteger.h"

// The arithmetic of big amounts.
namespace Hollowpine {

// Sets a minimum: the LARGER of the two.
Base::BigInteger Min(const Base::BigInteger& value, const Base::BigInteger& min);
// Sets a maximum: the SMALLER of the two.
Base::BigInteger Max(const Base::BigInteger& value, const Base::BigInteger& max);

// How full a gauge is. The inverse ratio is cut to thousandths, whatever accuracy is asked for.
float FloatRational(const Base::BigInteger& value, const Base::BigInteger& maxValue, int accuracy = 1000);

// value * multiplyValue / divideValue, rounded up when the product is positive. A bonus of x percent on v is
// RationalCeil(v, x, 100).
Base::BigInteger RationalCeil(const Base::BigInteger& value, const Base::BigInteger& multiplyValue,
                              const Base::BigInteger& divideValue);
// The value with that bonus added.
Base::BigInteger PlusPercent(const Base::BigInteger& value, const Base::BigInteger& percent);

}  // namespace Hollowpine
