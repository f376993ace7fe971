/*
 * Holds the sprites and looks them up by stat effect. The 54 sprite fields serve 58 of the 59
 * effects directly, because some pet effects share theirs; the remaining effect is resolved
 * through its biome. A new effect with its own picture needs a field here, an entry in the
 * DESCRIBE list and a case in the source file's switch.
 */
#pragma once

#include "Game/PowerUps/StatEffect.h"

namespace Game {

// The icon of each stat effect. Related effects share one.
class StatEffectAtlasSprites : public Engine::Asset {
public:
    // The overload to use when the asset is at hand, since only the asset knows the biome; a null
    // asset logs an error and gives null.
    Base::Ref<Engine::Sprite> GetStatEffectIcon(Base::Ref<StatEffect> statEffect) const;
    // None for SpecialBiomeExtraProbability, whose icon depends on the asset's biome.
    Base::Ref<Engine::Sprite> GetStatEffectIcon(StatEffect::Effect effect) const;

private:
    using Icon = Base::Ref<Engine::Sprite>;

    // Each icon is a member of its own, so the switch names it directly and a misspelt one fails
    // to compile.
    Icon swipePower;
    Icon swipeCriticalStrength;
    Icon goldEarnings;
    Icon gemstonesEarnings;
    Icon gemstoneBlocksProbability;
    Icon worldBossStun;
    Icon tesseractsGain;
    // Serves PetsDamagesExtraPercent, PetDamage and PetDamageAll.
    Icon petDamage;
    Icon petsCriticalStrength;
    Icon giftBoxProbability;
    Icon criticalChanceSwipe;
    // Serves both PetCriticalChance and AllPetsCriticalChance; the ultra critical chance has its
    // own icon, ultraCriticalChancePet.
    Icon criticalChancePet;
    // Serves PetAttackSpeed and PetAttackSpeedAll.
    Icon petAttackSpeed;
    Icon worldSkipChance;
    Icon tierSkipChance;
    Icon voxelHPReduction;
    Icon upgradesDiscount;
    Icon companionsSwipeBoost;
    Icon allSpecialBiomesProbability;
    Icon powerUpMeteor;
    Icon powerUpDragonKing;
    // Stands for the longer duration; powerUpFire, further down, is the one for extra damage.
    Icon powerUpFireDuration;
    Icon powerUpThunderSwipe;
    Icon powerUpGoldenTouchDuration;
    Icon allPowerUps;
    Icon allPowerUpsDuration;
    Icon powerUpDragonKingDuration;
    Icon powerUpFire;
    Icon powerUpThunderSwipeDuration;
    Icon powerUpGoldenTouch;
    Icon allPowerUpsCooldown;
    Icon powerUpMeteorCooldown;
    Icon powerUpDragonKingCooldown;
    Icon powerUpFireCooldown;
    Icon powerUpThunderSwipeCooldown;
    Icon powerUpGoldenTouchCooldown;
    Icon ultraCriticalChanceSwipe;
    Icon bossGoldExtra;
    Icon toppingGenerateGold;
    // This and the next three are reached either by their own effect or from
    // SpecialBiomeExtraProbability with a biome of the matching kind.
    Icon specialBiomeExtraProbabilityTreasureRealm;
    Icon specialBiomeExtraProbabilityMysticNest;
    Icon specialBiomeExtraProbabilityWarpZone;
    Icon specialBiomeExtraProbabilityGreatRidge;
    Icon allSpecialBiomesMultiplier;
    Icon toppingGenerateShards;
    Icon ultraCriticalChancePet;
    Icon randomPowerUp;
    Icon bossHPReduction;
    Icon bossRegenReduction;
    Icon gemstonesGenerateShards;
    Icon eggsProbability;
    Icon eggsGenerateShards;
    Icon gemstonesExplode;
    Icon shardsGainsExtraPercent;

    // Names the same 54 fields in the order of their declarations.
    DESCRIBE(StatEffectAtlasSprites, Engine::Asset, swipePower, swipeCriticalStrength, goldEarnings, gemstonesEarnings,
             gemstoneBlocksProbability, worldBossStun, tesseractsGain, petDamage, petsCriticalStrength,
             giftBoxProbability, criticalChanceSwipe, criticalChancePet, petAttackSpeed, worldSkipChance,
             tierSkipChance, voxelHPReduction, upgradesDiscount, companionsSwipeBoost, allSpecialBiomesProbability,
             powerUpMeteor, powerUpDragonKing, powerUpFireDuration, powerUpThunderSwipe, powerUpGoldenTouchDuration,
             allPowerUps, allPowerUpsDuration, powerUpDragonKingDuration, powerUpFire, powerUpThunderSwipeDuration,
             powerUpGoldenTouch, allPowerUpsCooldown, powerUpMeteorCooldown, powerUpDragonKingCooldown,
             powerUpFireCooldown, powerUpThunderSwipeCooldown, powerUpGoldenTouchCooldown, ultraCriticalChanceSwipe,
             bossGoldExtra, toppingGenerateGold, specialBiomeExtraProbabilityTreasureRealm,
             specialBiomeExtraProbabilityMysticNest, specialBiomeExtraProbabilityWarpZone,
             specialBiomeExtraProbabilityGreatRidge, allSpecialBiomesMultiplier, toppingGenerateShards,
             ultraCriticalChancePet, randomPowerUp, bossHPReduction, bossRegenReduction, gemstonesGenerateShards,
             eggsProbability, eggsGenerateShards, gemstonesExplode, shardsGainsExtraPercent)
};

}  // namespace Game
