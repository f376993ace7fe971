/*
 * Feeds the damage arithmetic with the manager's current state and with the pets' and runes'
 * effects. The chances, strengths and boosts of a swipe are gathered into one set of rules, which
 * serves both the rolled hit and the average. The rest applies a single critical step to a given
 * damage or adds up the damage of the equipped pets.
 */
#include "Game/Core/GameManager.h"

#include "Game/Core/Damage.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/PowerUps/Runes/RunesList.h"

namespace Game {

using Base::BigInteger;

namespace {

// The one pet whose passive effect lends the companions' strength to the swipe.
constexpr int kSwipeBoostPetID = 39;

}  // namespace

Damage::SwipeRules GameManager::GetSwipeRules() const {
    // The first term is widened so that the sum runs in 64 bits. It reaches the rules only while
    // the thunder swipe is enabled; otherwise they carry 0, which means no bonus.
    const int64_t thunderPercent = int64_t{thunderSwipeExtraDamagePercent} + PetsThunderSwipeExtraDamagePercent() +
                                   PetsAllPowerUpsExtraStrengthPercent();
    return {
        .criticalChance = SwipeCriticalChance(),
        .criticalStrength = SwipeCriticalStrengthMultiplier(),
        .ultraCritChance = SwipeUltraCritChance(),
        .ultraCritMultiplier = swipeUltraCritMultiplier,
        .damageBoost = damageBoostEnabled,
        .thunderPercent = thunderSwipeEnabled ? thunderPercent : 0,
    };
}

// The rules are taken once, so the roll and the hit share the same values. The severity travels
// with the damage, as it cannot be told from the amount.
AttackDamage GameManager::GetSwipeTouchDamage() const {
    const Damage::SwipeRules rules = GetSwipeRules();
    const DamageSeverity severity = Damage::RollSeverity(rules.criticalChance, rules.ultraCritChance);
    return {Damage::SwipeHit(overallSwipePower, severity, rules), severity};
}

BigInteger GameManager::GetAverageSwipeDPS(int hitsPerSecond) const {
    return Damage::AverageSwipeDPS(overallSwipePower, hitsPerSecond, GetSwipeRules());
}

// Adds the critical bonus alone: nothing is rolled, and neither the damage boost nor the thunder
// percent goes on.
BigInteger GameManager::ApplySwipeCriticalStrengthMultiplierToDamage(const BigInteger& damage) const {
    return Damage::Critical(damage, SwipeCriticalStrengthMultiplier());
}

BigInteger GameManager::ApplySwipeUltraCritMultiplierToDamage(const BigInteger& damage) const {
    return Damage::UltraCritical(damage, SwipeCriticalStrengthMultiplier(), swipeUltraCritMultiplier);
}

BigInteger GameManager::ApplyPetsCriticalStrengthMultiplierToDamage(const BigInteger& damage) const {
    return Damage::Critical(damage, PetsCriticalStrengthMultiplier());
}

BigInteger GameManager::ApplyPetsUltraCritMultiplierToDamage(const BigInteger& damage) const {
    return Damage::UltraCritical(damage, PetsCriticalStrengthMultiplier(), petsUltraCritMultiplier);
}

// The fractions of the runes and of the pet add up before they are applied. With 0.1 and 0.05, and
// two equipped pets of 200 and 300 damage a second, the boost is 15 percent of 500, which is 75.
// Without equipped pets it is 0.
BigInteger GameManager::GetCompanionsSwipeBoost() {
    constexpr auto kEffect = StatEffect::Effect::CompanionsSwipeBoost;
    const PetsList& roster = *PetsList::Instance();
    float share = RunesList::Instance()->GetStatEffectOverallFloatValue(kEffect);
    if (const auto pet = roster.FindPetData(kSwipeBoostPetID))
        share += pet->GetPassiveEffectValueFloat(kEffect);

    BigInteger petsDPS;
    for (const auto& pet : roster.GetEquippedPets())
        petsDPS += pet->GetCurrentLevelBaseAverageDPS();
    return Damage::CompanionsSwipeBoost(petsDPS, share);
}

BigInteger GameManager::GetEquippedPetsTotalAverageDPS(bool withBoosts) {
    BigInteger total;
    for (const auto& pet : PetsList::Instance()->GetEquippedPets())
        total += pet->GetCurrentLevelTotalAverageDPSWithCrits(withBoosts);
    return total;
}

}  // namespace Game
