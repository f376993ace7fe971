/*
 * Turns a pet's level, effects and the global bonuses into damage, critical chance, attack speed
 * and average DPS. CacheLevelValues stores the hit damages and this pet's extra percentages, and
 * the totals read them, so it has to run again after a level, boost or effect changes. The bonuses
 * from GameManager are read at the time of each call instead. The projectile damage getters bypass
 * the cache and evaluate the curve directly.
 */
#include "Game/Pets/PetData.h"

#include "Base/Maths.h"
#include "Game/Core/Damage.h"
#include "Game/Core/GameManager.h"
#include "Game/Pets/PetGameData.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game {

using Base::BigInteger;
using Hollowpine::PlusPercent;

void PetData::CacheLevelValues() {
    using enum StatEffect::Effect;
    // The next level is one above the base level but never below the effective one. A level 10 pet
    // boosted to 15 uses 15 for both, so its gain shows as 0 until the base level reaches 15.
    const DamageInputs inputs{.curve = GetPetGameData().baseDamage,
                              .currentLevel = EffectiveLevel(),
                              .nextLevel = std::max(EffectiveLevel(), level + 1)};
    // The curve is evaluated again only when the curve itself or one of the two levels differs
    // from the last run.
    if (damageInputs != inputs) {
        currentHitDamage = inputs.curve.GetBigIntegerValueAtLevel(inputs.currentLevel);
        nextHitDamage = inputs.curve.GetBigIntegerValueAtLevel(inputs.nextLevel);
        damageInputs = inputs;
    }
    // These are refreshed on every run, because stacking and trigger effects can change while the
    // level stays the same.
    extraDamage = GetActiveAndPassiveEffectsSumValue(PetDamage);
    extraCriticalChance = GetActiveAndPassiveEffectsSumValueFloat(PetCriticalChance);
    _extraSpeed = GetActiveAndPassiveEffectsSumValue(PetAttackSpeed);
}

BigInteger PetData::GetProjectileDamageAtCurrentEffectiveLevel() const {
    return GetPetGameData().baseDamage.GetBigIntegerValueAtLevel(EffectiveLevel());
}

BigInteger PetData::GetProjectileDamageAtNextEffectiveLevel() const {
    return GetPetGameData().baseDamage.GetBigIntegerValueAtLevel(std::max(EffectiveLevel(), level + 1));
}

BigInteger PetData::GetDamageGainAtEffectiveNextLevel() const {
    return GetProjectileDamageAtNextEffectiveLevel() - GetProjectileDamageAtCurrentEffectiveLevel();
}

// Each step rounds up, so their order is part of the result.
BigInteger PetData::GetCurrentLevelProjectileHitTotalDamage(DamageSeverity severity, bool withBoosts) const {
    const GameManager& hub = *GameManager::Instance();
    BigInteger damage = currentHitDamage;
    if (withBoosts && hub.DamageBoostEnabled())
        damage *= Damage::kBoostFactor;
    if (withBoosts && hub.PetsFireAtWillEnabled()) {
        // The three percentages are added together first and applied as a single step.
        damage = PlusPercent(damage, BigInteger(hub.FireAtWillPetsExtraDamagePercent()) +
                                         hub.PetsFireAtWillExtraDamage() + hub.PetsAllPowerUpsExtraStrengthPercent());
    }
    // The bonuses from here on apply with or without boosts, and they compound. On 100 damage,
    // 10%, 20% and 50% give 110, 132 and 198, where one summed step would give 180.
    damage = PlusPercent(damage, hub.PlayerSkillPetsDamagesExtraPercent());
    damage = PlusPercent(damage, hub.PetsDamagesExtraPercent());
    damage = PlusPercent(damage, BigInteger(hub.AllPetsExtraDamage()) + extraDamage);

    if (severity == DamageSeverity::Critical)
        return hub.ApplyPetsCriticalStrengthMultiplierToDamage(damage);
    if (severity == DamageSeverity::UltraCrit)
        return hub.ApplyPetsUltraCritMultiplierToDamage(damage);
    return damage;
}

float PetData::GetTotalFireRate() const {
    return GetPetGameData().GetFireRate();
}

float PetData::GetTotalCriticalChance() const {
    return GameManager::Instance()->AllPetsCriticalChance() + extraCriticalChance;
}

// Keeps the chance within what the expected value can use, since bonuses can add up to more than
// 100.
float PetData::GetTotalCriticalChanceClamped() const {
    return std::min(GetTotalCriticalChance(), 100.0f);
}

int PetData::GetTotalExtraAttackSpeedPercentage() const {
    return _extraSpeed + GameManager::Instance()->GetAllPetsExtraAttackSpeedPercentage();
}

float PetData::GetTotalAttackSpeed() const {
    const float speed = GetPetGameData().baseAttackSpeed;
    // The extra is in percent of the base speed: a base of 2 with 40 extra gives 2.8.
    return speed + speed * (static_cast<float>(GetTotalExtraAttackSpeedPercentage()) / 100);
}

float PetData::GetSizeAtCurrentLevel() const {
    // Uses the base level, so a temporary level boost does not change the size.
    return GetPetGameData().GetSizeAtLevel(level);
}

BigInteger PetData::GetAverageDPSWithProjectileHitDamage(const BigInteger& projectileHitDamage) const {
    const PetGameData& design = GetPetGameData();
    const float hitsPerSecond = 1 / design.GetAttackCycleDuration() * static_cast<float>(design.m_NbProjectiles) *
                                static_cast<float>(design.GetHitsPerProjectile());
    // BigInteger can't be multiplied by a fraction, so the rate becomes whole thousandths, rounded
    // up. Two single-hit projectiles per 1.5 second cycle give 1334 thousandths, and 100 damage
    // then yields 134.
    return Hollowpine::RationalCeil(projectileHitDamage, Base::CeilToInt(hitsPerSecond * 1000), 1000);
}

BigInteger PetData::GetCurrentLevelBaseAverageDPS() const {
    return GetAverageDPSWithProjectileHitDamage(currentHitDamage);
}

BigInteger PetData::GetNextLevelBaseAverageDPS() const {
    return GetAverageDPSWithProjectileHitDamage(nextHitDamage);
}

BigInteger PetData::GetAddedBaseAverageDPS() const {
    return GetNextLevelBaseAverageDPS() - GetCurrentLevelBaseAverageDPS();
}

BigInteger PetData::GetCurrentLevelTotalAverageDPS(bool withBoosts) const {
    return GetAverageDPSWithProjectileHitDamage(
        GetCurrentLevelProjectileHitTotalDamage(DamageSeverity::Normal, withBoosts));
}

BigInteger PetData::GetCurrentLevelTotalAverageDPSWithCrits(bool withBoosts) const {
    const BigInteger plain = GetCurrentLevelTotalAverageDPS(withBoosts);
    // The multiplier is applied to the whole DPS, then weighted by the critical chance. Ultra
    // crits are not part of this average.
    const BigInteger critical = GameManager::Instance()->ApplyPetsCriticalStrengthMultiplierToDamage(plain);
    return Damage::Expected(plain, critical, GetTotalCriticalChanceClamped());
}

}  // namespace Game
