/*
 * Keeps a vector of totals, one entry for each effect, and hands them out as plain figures.
 * CreateStatEffectCachedValues has to run first; entries are then changed through
 * GetStatEffectValue, and the named readers go through Int, Float or InSeconds to the same
 * entries. No named reader combines two effects: the total for all power-ups and the total for a
 * single one come out apart, and a caller that needs both has to join them.
 */
#pragma once

#include "Game/PowerUps/StatEffect.h"

#include <vector>

namespace Game {

// One running total for each stat effect, with a name for those that the rules read. The hub is one, and keeps it
// filled; durations come out in seconds.
class StatEffectTotals {
public:
    // An effect uses one of the two totals, as StatEffect::StatEffectUsesFloatValue says.
    struct StatEffectValue {
        // Tells whose total this is, and is the one field that outlives ResetValue.
        StatEffect::Effect m_Effect{};
        int m_IntValue = 0;
        float m_FloatValue = 0;

        // Builds a fresh value that carries over only the effect, so both totals fall back to
        // their default of 0. A field added later is reset too, unless it is named in these
        // braces.
        void ResetValue() { *this = {.m_Effect = m_Effect}; }
        void AddIntValue(int value);
        // Nothing is capped here: chances from several sources simply add up, and a negative value
        // lowers the total.
        void AddFloatValue(float value) { m_FloatValue += value; }
    };

    // Until this has run, asking for an effect throws.
    void CreateStatEffectCachedValues();
    // The reference points into the vector, so a caller can add to the entry or reset it in place.
    // Don't hold on to it across anything that resizes the vector.
    StatEffectValue& GetStatEffectValue(StatEffect::Effect effect) { return m_StatEffectCachedValues[IndexOf(effect)]; }
    int GetStatEffectIntValue(StatEffect::Effect effect) const;
    float GetStatEffectFloatValue(StatEffect::Effect effect) const;

    // Swipes
    int SwipeCriticalStrengthMultiplier() const { return Int(Effect::SwipeCriticalStrength); }
    float SwipeCriticalChance() const { return Float(Effect::SwipeCriticalChance); }
    float SwipeUltraCritChance() const { return Float(Effect::SwipeUltraCritChance); }

    // Pets
    int PetsDamagesExtraPercent() const { return Int(Effect::PetsDamagesExtraPercent); }
    int PetsCriticalStrengthMultiplier() const { return Int(Effect::PetsCriticalStrength); }
    float AllPetsCriticalChance() const { return Float(Effect::AllPetsCriticalChance); }
    int AllPetsExtraAttackSpeedPercentage() const { return Int(Effect::PetAttackSpeedAll); }
    int AllPetsExtraDamage() const { return Int(Effect::PetDamageAll); }
    float AllPetsUltraCritChance() const { return Float(Effect::AllPetsUltraCritChance); }

    // Power-ups
    int PetsMeteorPowerUpsExtraDamage() const { return Int(Effect::MeteorExtraDamage); }
    int PetsDragonPowerUpsExtraDamage() const { return Int(Effect::DragonKingDamage); }
    // The total is kept in hundredths of a second, so 250 comes out as 2.5.
    float PetsFireAtWillExtraDuration() const { return InSeconds(Effect::FireAtWillExtraDuration); }
    int PetsThunderSwipeExtraDamagePercent() const { return Int(Effect::ThunderSwipeDamageMultiplier); }
    float PetsGoldenTouchExtraDuration() const { return InSeconds(Effect::GoldenTouchDuration); }
    int PetsAllPowerUpsExtraStrengthPercent() const { return Int(Effect::AllPowerUpsExtraStrengthPercent); }
    float PetsAllPowerUpsExtraDuration() const { return InSeconds(Effect::AllPowerUpsDuration); }
    float PetsDragonPowerUpsExtraDuration() const { return InSeconds(Effect::DragonKingDuration); }
    int PetsFireAtWillExtraDamage() const { return Int(Effect::FireAtWillExtraDamage); }
    float PetsThunderSwipeExtraDuration() const { return InSeconds(Effect::ThunderSwipeDuration); }
    int PetsGoldenTouchExtraValuePercent() const { return Int(Effect::GoldenTouchMultiplier); }
    // Unlike the durations, the cooldown reductions are handed out as the raw integer, with no
    // division by 100.
    int PetsAllPowerUpsCooldownReduction() const { return Int(Effect::AllPowerUpsCooldownReduction); }
    int PetsMeteorPowerUpsCooldownReduction() const { return Int(Effect::MeteorCooldownReduction); }
    int PetsDragonPowerUpsCooldownReduction() const { return Int(Effect::DragonKingCooldownReduction); }
    int PetsFireAtWillCooldownReduction() const { return Int(Effect::FireAtWillCooldownReduction); }
    int PetsThunderSwipeCooldownReduction() const { return Int(Effect::ThunderSwipeCooldownReduction); }
    int PetsGoldenTouchCooldownReduction() const { return Int(Effect::GoldenTouchCooldownReduction); }
    float PowerUpsSelfTriggerChance() const { return Float(Effect::PowerUpsSelfTriggerChance); }

    // Worlds and earnings
    int WorldGoldValueExtraPercent() const { return Int(Effect::WorldGoldValueExtraPercent); }
    // A plain sum that starts at 0, not at 1, although it is called a multiplier.
    int GemstoneEarningsMultiplier() const { return Int(Effect::GemstonesEarnings); }
    int GemstonesBlockProbabilityExtraPercent() const { return Int(Effect::GemstonesBlockProbability); }
    // Can carry a fraction: a total of 150 gives 1.5. TimeSkipSimulation::Rules holds its stun as
    // an int of whole seconds, so the fraction has no place there.
    float BossStunTime() const { return InSeconds(Effect::WorldBossStun); }
    int GiftBoxProbabilityPercent() const { return Int(Effect::GiftBoxProbability); }
    // The two skip chances are integer totals, while the critical chances are float totals.
    int WorldSkipChance() const { return Int(Effect::WorldSkipChance); }
    int TierSkipChance() const { return Int(Effect::TierSkipChance); }
    // Leaves bosses out; their reduction is a total of its own, read by BossHPReductionPercent.
    float WorldHPReductionPercent() const { return Float(Effect::WorldHPReductionPercent); }
    float UpgradesDiscount() const { return Float(Effect::UpgradesDiscount); }
    int BossGoldExtraPercent() const { return Int(Effect::BossGoldExtraPercent); }
    int WorldToppingGeneratesWorldGoldPercent() const { return Int(Effect::WorldToppingGeneratesWorldGoldPercent); }
    int AllSpecialBiomeEffectsExtraPercent() const { return Int(Effect::AllSpecialBiomeEffectsExtraPercent); }
    int WorldToppingGeneratesWorldShardsPercent() const { return Int(Effect::WorldToppingGeneratesWorldShardsPercent); }
    float BossHPReductionPercent() const { return Float(Effect::BossHPReductionPercent); }
    int BossRegenReductionPercent() const { return Int(Effect::BossRegenReductionPercent); }
    int GemstonesEarningsPercentGeneratesShards() const { return Int(Effect::GemstonesGenerateShards); }
    int WorldEggSpawnExtraProbability() const { return Int(Effect::WorldEggSpawnExtraProbability); }
    int WorldEggGeneratesShardsPercent() const { return Int(Effect::WorldEggsGenerateShards); }
    int GemstoneValuePercentBecomesDamages() const { return Int(Effect::GemstoneValuePercentBecomesDamages); }
    int ShardEarningsExtraPercent() const { return Int(Effect::ShardEarningsExtraPercent); }

protected:
    // Protected, so that only a derived class can start the totals afresh; other code can still
    // change single entries through GetStatEffectValue.
    void ResetStatEffectValues();

private:
    using Effect = StatEffect::Effect;

    // This signature needs the alias above it. The readers higher up can use the alias in their
    // bodies, because those are compiled as if the class were complete, but the public signatures
    // have to spell out StatEffect::Effect.
    size_t IndexOf(Effect effect) const;
    int Int(Effect effect) const { return GetStatEffectIntValue(effect); }
    float Float(Effect effect) const { return GetStatEffectFloatValue(effect); }
    // The cast comes before the division; dividing as integers would turn 250 into 2 and lose the
    // half second.
    float InSeconds(Effect effect) const { return static_cast<float>(Int(effect)) / 100; }

    // Positions come from IndexOf, so the order of the entries must stay in step with it.
    std::vector<StatEffectValue> m_StatEffectCachedValues;
};

}  // namespace Game
