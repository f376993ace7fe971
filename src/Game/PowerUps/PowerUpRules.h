#pragma once

#include "Base/BigInteger.h"

// The arithmetic of the power-ups, apart from any scene.
namespace Game::PowerUpRules {

// No floor: reductions of 100 % or more leave no cooldown at all.
float ReducedCooldown(float cooldown, int reductionPercent);
// Each started interval of what remains costs `perInterval`; never below 1, nor above the price of a full cooldown.
int SkipCooldownPrice(double remainingSeconds, double interval, double cooldown, int perInterval);
// The comet's whole hit: its bonus first, then doubled by the damage boost.
Base::BigInteger CometDamage(const Base::BigInteger& power, int bonusPercent, bool damageBoost);
// One breath of the dragon: doubled by the damage boost first, then its bonus.
Base::BigInteger DragonDamage(const Base::BigInteger& power, int bonusPercent, bool damageBoost);

}  // namespace Game::PowerUpRules
