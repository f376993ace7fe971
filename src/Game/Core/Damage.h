#pragma once

#include "Game/Core/AttackDamage.h"

// The arithmetic of hits. Strengths are the percent that a critical hit adds, and chances are percents too.
namespace Game::Damage {

// What the temporary damage boost multiplies by.
inline constexpr int kBoostFactor = 2;

// Everything that a swipe's damage depends on.
struct SwipeRules {
    float criticalChance = 0;
    int criticalStrength = 0;
    float ultraCritChance = 0;  // of a critical hit
    int ultraCritMultiplier = 1;
    bool damageBoost = false;
    int64_t thunderPercent = 0;  // 0 unless the thunder swipe runs
};

Base::BigInteger Critical(const Base::BigInteger& damage, int strength);
Base::BigInteger UltraCritical(const Base::BigInteger& damage, int strength, int multiplier);
// The average of `plain` and of `lucky`, which comes with that chance. It counts in whole tenths of a percent.
Base::BigInteger Expected(const Base::BigInteger& plain, const Base::BigInteger& lucky, float chance);

// One draw, and a second only for a critical hit that could be ultra-critical.
DamageSeverity RollSeverity(float criticalChance, float ultraCritChance);
Base::BigInteger SwipeHit(const Base::BigInteger& power, DamageSeverity severity, const SwipeRules& rules);
Base::BigInteger AverageSwipeDPS(const Base::BigInteger& power, int hitsPerSecond, const SwipeRules& rules);

// What pets of that damage a second add to each swipe. The share is a fraction, and counts in whole hundredths.
Base::BigInteger CompanionsSwipeBoost(const Base::BigInteger& petsDPS, float share);

}  // namespace Game::Damage
