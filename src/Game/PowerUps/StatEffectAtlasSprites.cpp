/*
 * Finds the icon for a stat effect, given either the asset or the bare effect number. The asset
 * overload settles the one case that depends on a biome by exchanging it for a biome-specific
 * effect, then hands over to the enum overload, whose switch picks the sprite field. Both can
 * return null, so a caller must be ready to show no icon.
 */
#include "Game/PowerUps/StatEffectAtlasSprites.h"

#include "Base/Log.h"
#include "Engine/Rendering/Sprite.h"

namespace Game {

REGISTER(StatEffectAtlasSprites)

Base::Ref<Engine::Sprite> StatEffectAtlasSprites::GetStatEffectIcon(Base::Ref<StatEffect> statEffect) const {
    // A missing asset is logged as an error, unlike the other null results below, which are
    // silent.
    if (!statEffect) {
        Base::Log::Error("Null reference: no stat effect to find an icon for.");
        return nullptr;
    }
    // Every other effect is fully told by its number, so the biome is not consulted.
    if (statEffect->GetEffect() != StatEffect::Effect::SpecialBiomeExtraProbability)
        return GetStatEffectIcon(statEffect->GetEffect());
    // A gold biome, for instance, becomes GoldBiomeExtraProbability and so
    // specialBiomeExtraProbabilityTreasureRealm. ProbabilityEffectOf never returns
    // SpecialBiomeExtraProbability itself. With no biome, or one of another kind, there is no
    // icon.
    const auto ofBiome = StatEffect::ProbabilityEffectOf(statEffect->GetBiome());
    return ofBiome ? GetStatEffectIcon(*ofBiome) : nullptr;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point at an
// effect added without an icon. A number outside the enum matches no case and ends at the null
// return.
Base::Ref<Engine::Sprite> StatEffectAtlasSprites::GetStatEffectIcon(StatEffect::Effect effect) const {
    using enum StatEffect::Effect;
    // clang-format off
    switch (effect) {
        case SwipePowerExtraPercent: return swipePower;
        case SwipeCriticalStrength: return swipeCriticalStrength;
        case WorldGoldValueExtraPercent: return goldEarnings;
        case GemstonesEarnings: return gemstonesEarnings;
        case GemstonesBlockProbability: return gemstoneBlocksProbability;
        case WorldBossStun: return worldBossStun;
        case TesseractsGain: return tesseractsGain;
        // Three pet damage effects share one sprite; the pet critical chance and attack speed
        // pairs further down do the same.
        case PetsDamagesExtraPercent:
        case PetDamage:
        case PetDamageAll: return petDamage;
        case PetsCriticalStrength: return petsCriticalStrength;
        case GiftBoxProbability: return giftBoxProbability;
        case SwipeCriticalChance: return criticalChanceSwipe;
        case PetCriticalChance:
        case AllPetsCriticalChance: return criticalChancePet;
        case PetAttackSpeed:
        case PetAttackSpeedAll: return petAttackSpeed;
        case WorldSkipChance: return worldSkipChance;
        case TierSkipChance: return tierSkipChance;
        case WorldHPReductionPercent: return voxelHPReduction;
        case UpgradesDiscount: return upgradesDiscount;
        case CompanionsSwipeBoost: return companionsSwipeBoost;
        case AllSpecialBiomesExtraProbability: return allSpecialBiomesProbability;
        case MeteorExtraDamage: return powerUpMeteor;
        case DragonKingDamage: return powerUpDragonKing;
        case FireAtWillExtraDuration: return powerUpFireDuration;
        case ThunderSwipeDamageMultiplier: return powerUpThunderSwipe;
        case GoldenTouchDuration: return powerUpGoldenTouchDuration;
        case AllPowerUpsExtraStrengthPercent: return allPowerUps;
        case AllPowerUpsDuration: return allPowerUpsDuration;
        case DragonKingDuration: return powerUpDragonKingDuration;
        case FireAtWillExtraDamage: return powerUpFire;
        case ThunderSwipeDuration: return powerUpThunderSwipeDuration;
        case GoldenTouchMultiplier: return powerUpGoldenTouch;
        case AllPowerUpsCooldownReduction: return allPowerUpsCooldown;
        case MeteorCooldownReduction: return powerUpMeteorCooldown;
        case DragonKingCooldownReduction: return powerUpDragonKingCooldown;
        case FireAtWillCooldownReduction: return powerUpFireCooldown;
        case ThunderSwipeCooldownReduction: return powerUpThunderSwipeCooldown;
        case GoldenTouchCooldownReduction: return powerUpGoldenTouchCooldown;
        case SwipeUltraCritChance: return ultraCriticalChanceSwipe;
        case BossGoldExtraPercent: return bossGoldExtra;
        case WorldToppingGeneratesWorldGoldPercent: return toppingGenerateGold;
        // These fields carry other names than their effects: gold is TreasureRealm, eggs
        // MysticNest, warp WarpZone and shards GreatRidge. Swapping two would still compile and
        // show the wrong icon.
        case GoldBiomeExtraProbability: return specialBiomeExtraProbabilityTreasureRealm;
        case EggsBiomeExtraProbability: return specialBiomeExtraProbabilityMysticNest;
        case WarpBiomeExtraProbability: return specialBiomeExtraProbabilityWarpZone;
        case ShardsBiomeExtraProbability: return specialBiomeExtraProbabilityGreatRidge;
        case AllSpecialBiomeEffectsExtraPercent: return allSpecialBiomesMultiplier;
        case WorldToppingGeneratesWorldShardsPercent: return toppingGenerateShards;
        case AllPetsUltraCritChance: return ultraCriticalChancePet;
        case PowerUpsSelfTriggerChance: return randomPowerUp;
        case BossHPReductionPercent: return bossHPReduction;
        case BossRegenReductionPercent: return bossRegenReduction;
        case GemstonesGenerateShards: return gemstonesGenerateShards;
        case WorldEggSpawnExtraProbability: return eggsProbability;
        case WorldEggsGenerateShards: return eggsGenerateShards;
        case GemstoneValuePercentBecomesDamages: return gemstonesExplode;
        case ShardEarningsExtraPercent: return shardsGainsExtraPercent;
        // Listed to keep the switch complete; it falls out to the null return, because the number
        // alone does not say which biome is meant.
        case SpecialBiomeExtraProbability: break;
    }
    // clang-format on
    return nullptr;
}

}  // namespace Game
