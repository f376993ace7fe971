/*
 * Computes the big number that a ProgressionCurve gives for a level. GetBigIntegerValueAtLevel
 * raises levels below 1 to 1 and hands the work to one of three helpers. Each helper starts from
 * baseValue and takes one term or factor per level in a loop, so the cost grows with the level.
 */
#include "Game/Data/Design/ProgressionCurve.h"

#include "Base/Maths.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game {
namespace {

using Base::BigInteger;

BigInteger Added(const ProgressionCurve& curve, int terms) {
    int64_t value = curve.baseValue;
    // Base 10, addValue 5 and incrementalValue 2 give 10 + 5 + 7 + 9 = 31 at level 3. Each term
    // wraps at 32 bits, while the sum has 64.
    for (int i = 0; i < terms; ++i)
        value += Base::WrappingAdd(curve.addValue, Base::WrappingMultiply(i, curve.incrementalValue));
    return value;
}

BigInteger AddedInSteps(const ProgressionCurve& curve, int terms) {
    BigInteger value = curve.baseValue;
    BigInteger scale = 1;
    for (int64_t i = 0; i < terms; ++i) {
        value += scale * (curve.addValue + curve.incrementalValue * i);
        // Term i + 1 belongs to level i + 2, so with step 10 the term of level 10 is the first
        // scaled one.
        if ((i + 2) % curve.step == 0)
            scale *= curve.stepMultiplier;
    }
    return value;
}

BigInteger Multiplied(const ProgressionCurve& curve, int factors) {
    const BigInteger one = 1000;
    // Truncated, not rounded: 1.2345 becomes 1234 thousandths.
    const BigInteger factor = Base::TruncateToInt(curve.multiplier * 1000.0f);
    BigInteger value = curve.baseValue;
    for (int i = 0; i < factors; ++i)
        value = Hollowpine::RationalCeil(value, factor, one);
    return value;
}

}  // namespace

BigInteger ProgressionCurve::GetBigIntegerValueAtLevel(int level) const {
    level = std::max(level, 1);
    switch (progressionType) {
    case ProgressionType::Default: return step == 0 ? Added(*this, level) : AddedInSteps(*this, level);
    case ProgressionType::Multiplier: return Multiplied(*this, level);
    }
    return baseValue;
}

}  // namespace Game
