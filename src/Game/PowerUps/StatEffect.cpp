/*
 * Turns a stat effect's raw number into the text a player reads, and sorts effects by how their
 * values behave. Info, Detail and Metric look their texts up through Localization at each call,
 * and the three value texts join prefix, digits and metric in that order. The duration test
 * decides whether the integer and float texts divide by 100 first. ProbabilityEffectOf maps a
 * biome to the effect that stands for it.
 */
#include "Game/PowerUps/StatEffect.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Game/UI/UIParameters.h"
#include "Game/World/Biomes/SpecialBiome.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;
using enum StatEffect::Effect;

REGISTER(StatEffect)

bool StatEffect::StatEffectUsesFloatValue(Effect effect) {
    switch (effect) {
    case SwipeCriticalChance:
    case AllPetsCriticalChance:
    case WorldHPReductionPercent:
    case UpgradesDiscount:
    case CompanionsSwipeBoost:
    case SwipeUltraCritChance:
    case AllPetsUltraCritChance:
    case PowerUpsSelfTriggerChance:
    case BossHPReductionPercent: return true;
    default: return false;
    }
}

// The cooldown reductions are absent from this list, so their values print undivided.
bool StatEffect::StatEffectIsDuration(Effect effect) {
    switch (effect) {
    case WorldBossStun:
    case FireAtWillExtraDuration:
    case GoldenTouchDuration:
    case AllPowerUpsDuration:
    case DragonKingDuration:
    case ThunderSwipeDuration: return true;
    default: return false;
    }
}

bool StatEffect::StatEffectValueTextHasDecimals(Effect effect) {
    return StatEffectUsesFloatValue(effect) || StatEffectIsDuration(effect);
}

// The first kind that matches wins; a null biome, or one of none of these kinds, gives no effect.
std::optional<StatEffect::Effect> StatEffect::ProbabilityEffectOf(Base::Ref<SpecialBiome> biome) {
    if (!biome)
        return std::nullopt;
    if (biome->IsGoldBiome())
        return GoldBiomeExtraProbability;
    if (biome->IsEggsBiome())
        return EggsBiomeExtraProbability;
    if (biome->IsWarpBiome())
        return WarpBiomeExtraProbability;
    if (biome->IsShardsBiome())
        return ShardsBiomeExtraProbability;
    return std::nullopt;
}

std::string StatEffect::Info() const {
    return Localization::Localize(_infoKeyID);
}

std::string StatEffect::Detail() const {
    return _detailKeyID.empty() ? "" : Localization::Localize(_detailKeyID);
}

std::string StatEffect::Metric() const {
    // A plain unit is no key, and no reason for a warning.
    return Localization::IsKnownKey(_metric) ? Localization::Localize(_metric) : _metric;
}

std::string StatEffect::GetValueText(int intValue) const {
    // Integer division drops the fraction: a duration of 250 shows as 2, where GetFloatValueText
    // shows 2,5.
    const int shown = StatEffectIsDuration(_effect) ? intValue / 100 : intValue;
    return _prefix + Hollowpine::SpaceSeparate(std::to_string(shown)) + Metric();
}

std::string StatEffect::GetFloatValueText(float floatValue) const {
    const float shown = StatEffectIsDuration(_effect) ? floatValue / 100 : floatValue;
    // The pattern keeps at most two decimals, then the point becomes a comma: a duration of 250
    // gives 2.5, then 2,5.
    const std::string digits = Base::Replace(Base::ToString(shown, "0.##"), ".", ",");
    return _prefix + Hollowpine::SpaceSeparate(digits, 3) + Metric();
}

std::string StatEffect::GetBigValueText(const Base::BigInteger& value) const {
    return _prefix + UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(value) + Metric();
}

void StatEffect::Check() const {
    Localization::RequireKnownKey(_infoKeyID);
    Localization::RequireKnownKey(_detailKeyID);
}

}  // namespace Game
