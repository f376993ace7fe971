/*
 * Defines the numbered kinds of bonus and the asset that says how one of them is worded. The
 * static tests and ProbabilityEffectOf need only an effect or a biome, while the value texts
 * combine this asset's prefix, metric and effect with a number passed in by the caller. The asset
 * itself holds no amount or level, so one asset serves whatever value is to be shown.
 */
#pragma once

#include "Base/BigInteger.h"
#include "Engine/Assets/Asset.h"

#include <optional>
#include <string>

namespace Game {

// A forward declaration is enough for the references below; the source file includes the full type
// to ask a biome its kind.
class SpecialBiome;

// One kind of permanent bonus, whether a pet or a rune grants it: its name, and how its values read.
class StatEffect : public Engine::Asset {
public:
    // Design data stores these numbers. Values are percents, or hundredths of a second where StatEffectIsDuration.
    enum class Effect {
        // Zero is also what a default-initialised _effect holds, so an asset whose effect was left
        // unset reads as this one.
        SwipePowerExtraPercent = 0,
        SwipeCriticalStrength = 1,
        WorldGoldValueExtraPercent = 2,
        GemstonesEarnings = 3,
        GemstonesBlockProbability = 4,
        WorldBossStun = 5,
        TesseractsGain = 6,
        PetsDamagesExtraPercent = 7,
        PetsCriticalStrength = 8,
        GiftBoxProbability = 9,
        SwipeCriticalChance = 10,
        PetCriticalChance = 11,
        AllPetsCriticalChance = 12,
        PetAttackSpeed = 13,
        PetAttackSpeedAll = 14,
        PetDamage = 15,
        PetDamageAll = 16,
        // Needs a biome to be complete: ProbabilityEffectOf turns that biome into one of the
        // biome-specific effects, 44 to 47.
        SpecialBiomeExtraProbability = 17,
        WorldSkipChance = 18,
        TierSkipChance = 19,
        WorldHPReductionPercent = 20,
        UpgradesDiscount = 21,
        CompanionsSwipeBoost = 22,
        AllSpecialBiomesExtraProbability = 23,
        MeteorExtraDamage = 24,
        DragonKingDamage = 25,
        FireAtWillExtraDuration = 26,
        ThunderSwipeDamageMultiplier = 27,
        GoldenTouchDuration = 28,
        AllPowerUpsExtraStrengthPercent = 29,
        AllPowerUpsDuration = 30,
        DragonKingDuration = 31,
        FireAtWillExtraDamage = 32,
        ThunderSwipeDuration = 33,
        GoldenTouchMultiplier = 34,
        AllPowerUpsCooldownReduction = 35,
        MeteorCooldownReduction = 36,
        DragonKingCooldownReduction = 37,
        FireAtWillCooldownReduction = 38,
        ThunderSwipeCooldownReduction = 39,
        GoldenTouchCooldownReduction = 40,
        SwipeUltraCritChance = 41,
        BossGoldExtraPercent = 42,
        WorldToppingGeneratesWorldGoldPercent = 43,
        GoldBiomeExtraProbability = 44,
        EggsBiomeExtraProbability = 45,
        WarpBiomeExtraProbability = 46,
        ShardsBiomeExtraProbability = 47,
        AllSpecialBiomeEffectsExtraPercent = 48,
        WorldToppingGeneratesWorldShardsPercent = 49,
        AllPetsUltraCritChance = 50,
        PowerUpsSelfTriggerChance = 51,
        BossHPReductionPercent = 52,
        BossRegenReductionPercent = 53,
        GemstonesGenerateShards = 54,
        WorldEggSpawnExtraProbability = 55,
        WorldEggsGenerateShards = 56,
        GemstoneValuePercentBecomesDamages = 57,
        ShardEarningsExtraPercent = 58,
    };
    // Taken from the last entry, 58 + 1 = 59, and right only while the numbers run from 0 without
    // gaps. An effect added after ShardEarningsExtraPercent must take its place here; renumbering
    // existing ones would change what stored data means.
    static constexpr int kEffectCount = static_cast<int>(Effect::ShardEarningsExtraPercent) + 1;

    static bool StatEffectUsesFloatValue(Effect effect);
    static bool StatEffectIsDuration(Effect effect);
    // True for fractional percents and for durations, whose division by 100 can leave a fraction.
    static bool StatEffectValueTextHasDecimals(Effect effect);
    // The effect by which pets make that biome likelier.
    static std::optional<Effect> ProbabilityEffectOf(Base::Ref<SpecialBiome> biome);

    Effect GetEffect() const { return _effect; }
    // Only a SpecialBiomeExtraProbability names one.
    Base::Ref<SpecialBiome> GetBiome() const { return _biome; }
    std::string Info() const;
    // Empty for an effect that needs no explanation.
    std::string Detail() const;
    const std::string& Prefix() const { return _prefix; }
    std::string Metric() const;

    std::string GetValueText(int intValue) const;
    std::string GetFloatValueText(float floatValue) const;
    std::string GetBigValueText(const Base::BigInteger& value) const;

    void Check() const override;

private:
    std::string _infoKeyID;
    std::string _prefix = "+";
    // Either a localisation key or a plain unit; Metric() tells which by asking whether the key is
    // known.
    std::string _metric = "%";
    Effect _effect{};
    Base::OptionalRef<SpecialBiome> _biome;
    std::string _detailKeyID;

    DESCRIBE(StatEffect, Engine::Asset, _infoKeyID, _prefix, _metric, _effect, _biome, _detailKeyID)
};

}  // namespace Game
