/*
 * Computes swipe damage, either for one hit of a given severity or as an average over many. A hit
 * gets its critical bonus first and the boosts after; the average puts the boosts on first and
 * then blends by chance instead of drawing. Percentages round at each step, so the two orders can
 * differ slightly.
 */
#include "Game/Core/Damage.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game::Damage {

using Base::BigInteger;
using Hollowpine::PlusPercent;
using Hollowpine::RationalCeil;

namespace {

bool Roll(float chance) {
    return Base::Random::Range(0.0f, 100.0f) < chance;
}

// The doubling precedes the thunder percent: 101 damage with 15 percent becomes 202, then 232.3,
// rounded up to 233.
BigInteger Boosted(BigInteger damage, const SwipeRules& rules) {
    if (rules.damageBoost)
        damage *= kBoostFactor;
    return rules.thunderPercent == 0 ? damage : PlusPercent(damage, rules.thunderPercent);
}

}  // namespace

BigInteger Critical(const BigInteger& damage, int strength) {
    return PlusPercent(damage, strength);
}

BigInteger UltraCritical(const BigInteger& damage, int strength, int multiplier) {
    return Critical(damage, strength) * multiplier;
}

// For 100 plain, 150 lucky and a chance of 12.5, 125 thousandths of the difference of 50 are 6.25,
// rounded up to 7, which gives 107.
BigInteger Expected(const BigInteger& plain, const BigInteger& lucky, float chance) {
    return plain + RationalCeil(lucky - plain, Base::FloorToInt(chance * 10), 1000);
}

DamageSeverity RollSeverity(float criticalChance, float ultraCritChance) {
    if (!Roll(criticalChance))
        return DamageSeverity::Normal;
    return ultraCritChance > 0 && Roll(ultraCritChance) ? DamageSeverity::UltraCrit : DamageSeverity::Critical;
}

BigInteger SwipeHit(const BigInteger& power, DamageSeverity severity, const SwipeRules& rules) {
    if (severity == DamageSeverity::Critical)
        return Boosted(Critical(power, rules.criticalStrength), rules);
    if (severity == DamageSeverity::UltraCrit)
        return Boosted(UltraCritical(power, rules.criticalStrength, rules.ultraCritMultiplier), rules);
    return Boosted(power, rules);
}

BigInteger AverageSwipeDPS(const BigInteger& power, int hitsPerSecond, const SwipeRules& rules) {
    const BigInteger plain = Boosted(power * hitsPerSecond, rules);
    BigInteger average = Expected(plain, Critical(plain, rules.criticalStrength), rules.criticalChance);
    if (rules.ultraCritChance > 0) {
        const BigInteger ultra = UltraCritical(average, rules.criticalStrength, rules.ultraCritMultiplier);
        average = Expected(average, ultra, rules.ultraCritChance);
    }
    return average;
}

// The share is rounded because a float such as 0.15 is not exact. With 230 damage a second it
// gives 34.5, so 35.
BigInteger CompanionsSwipeBoost(const BigInteger& petsDPS, float share) {
    return share > 0 && petsDPS > 0 ? RationalCeil(petsDPS, Base::RoundToInt(share * 100), 100) : 0;
}

}  // namespace Game::Damage
