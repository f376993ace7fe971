/*
 * Pure functions for cooldown, skip price and damage; they keep no state, so the order of calls
 * does not matter.
 */
#include "Game/PowerUps/PowerUpRules.h"

#include "Hollowpine/Extensions/BigIntegerExtensions.h"

#include <algorithm>
#include <cmath>

namespace Game::PowerUpRules {

using Base::BigInteger;

float ReducedCooldown(float cooldown, int reductionPercent) {
    return cooldown * (1.0f - static_cast<float>(reductionPercent) / 100.0f);
}

int SkipCooldownPrice(double remainingSeconds, double interval, double cooldown, int perInterval) {
    // Quotients go toward zero, so a cooldown just passed still costs one interval.
    const auto intervals = [interval](double seconds) { return static_cast<int64_t>(std::trunc(seconds / interval)); };
    // With an interval of 60, a cooldown of 300 and 5 per interval, 130 seconds left cost 5 * (2 +
    // 1) = 15, and a full cooldown 30.
    const int64_t raw = perInterval * (intervals(remainingSeconds) + 1);
    const int64_t most = perInterval * (intervals(cooldown) + 1);
    // A cooldown long past makes `raw` zero or negative, hence the floor of 1. The inner max keeps
    // the upper bound from falling below the lower, which std::clamp does not allow.
    return static_cast<int>(std::clamp<int64_t>(raw, 1, std::max<int64_t>(1, most)));
}

BigInteger CometDamage(const BigInteger& power, int bonusPercent, bool damageBoost) {
    // Rounding up before doubling differs from the dragon's order: power 101 with 50 % gives (101
    // + 51) * 2 = 304, the dragon 202 + 101 = 303.
    BigInteger damage = power + Hollowpine::RationalCeil(power, bonusPercent, 100);
    if (damageBoost)
        damage *= 2;
    return damage;
}

BigInteger DragonDamage(const BigInteger& power, int bonusPercent, bool damageBoost) {
    const BigInteger boosted = damageBoost ? power * 2 : power;
    return boosted + Hollowpine::RationalCeil(boosted, bonusPercent, 100);
}

}  // namespace Game::PowerUpRules
