/*
 * Answers questions about a pet's design record: its localized texts, attack timing, size by level
 * and effects. Effects can be looked up by kind or by position, and both ways give null when
 * nothing matches, which the display lookups pass on. Values are derived on each call and nothing
 * is cached.
 */
#include "Game/Pets/PetGameData.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Game/Pets/PetStatEffectContainer.h"
#include "QZR/Localization/Localization.h"

#include <algorithm>

namespace Game {

namespace {

// The pointer leads into the record's own vector, so it is valid only while that vector is left
// unchanged. Later effects of the same kind are not reached.
const PetEffectData* FirstOfType(const std::vector<PetEffectData>& effects, StatEffect::Effect effect) {
    const auto found = std::ranges::find(effects, effect, &PetEffectData::m_StatEffect);
    return found != effects.end() ? &*found : nullptr;
}

// std::ssize is signed, which keeps the comparison with an int index free of conversion surprises.
const PetEffectData* AtIndex(const std::vector<PetEffectData>& effects, int index) {
    return index >= 0 && index < std::ssize(effects) ? &effects[index] : nullptr;
}

Base::Ref<StatEffect> DisplayOf(const PetEffectData* effect) {
    return effect ? PetStatEffectContainer::Instance()->GetStatEffectOfType(effect->m_StatEffect) : nullptr;
}

}  // namespace

std::string PetGameData::PetName() const {
    return QZR::Localization::Localize(petNameKeyID);
}

std::string PetGameData::PetSubname() const {
    return QZR::Localization::Localize(petSubnameKeyID);
}

std::string PetGameData::Description() const {
    return QZR::Localization::Localize(descriptionKeyID);
}

Base::Color PetGameData::GetRarityColor() const {
    switch (rarity) {
    case PetRarity::Common: return {0, 1, 0, 1};
    case PetRarity::Rare: return {0, 0.8f, 1, 1};
    case PetRarity::Epic: return {0.9f, 0.3f, 1, 1};
    case PetRarity::Legendary: return {1, 0.7f, 0, 1};
    }
    // For a rarity outside the four cases.
    return Base::kWhite;
}

float PetGameData::GetAttackCycleDuration() const {
    return baseAttackWarmupDuration + baseAttackDuration + baseAttackRestDuration;
}

float PetGameData::GetMoveDuration() const {
    // The end phase is part of the sequence; if it is the longer of the two, the move lasts 0.
    return std::max(moveSequenceDuration - GetMoveEndDuration(), 0.0f);
}

float PetGameData::GetFireRate() const {
    const float hits = static_cast<float>(m_NbProjectiles) * static_cast<float>(GetHitsPerProjectile());
    // Hits per unit of time, rounded to two decimals: 2 hits over a cycle of 3 give 0.67.
    return Base::Round(hits / GetAttackCycleDuration() * 100) * 0.01f;
}

float PetGameData::GetSizeAtLevel(int level) const {
    // With fewer than two levels the division below would have a divisor of 0 or less.
    if (maxLevel < 2)
        return minSize;
    // Level 1 gives minSize and maxLevel gives maxSize; from 1 to 2 over 11 levels, level 6 is
    // 1.5. Levels outside that range extrapolate.
    return Base::LerpUnclamped(minSize, maxSize, static_cast<float>(level - 1) / static_cast<float>(maxLevel - 1));
}

int PetGameData::GetHitsPerProjectile() const {
    // A negative count is taken as 0, which also makes the fire rate 0.
    return std::max(m_NbMultiHitsPerProjectile, 0);
}

ProjectileTargetSystemTypeEnum PetGameData::GetProjectileTargetSystemTypeEnum() const {
    using enum ProjectileTargetSystemTypeEnum;
    // Higher values are logged on every call and replaced by the closest-voxel system, so the
    // caller still gets a target system to use.
    if (m_ProjectileTargetSystemTypeEnum <= WorldCenterProjectileTargetSystem)
        return m_ProjectileTargetSystemTypeEnum;
    Base::Log::Error("Pet {} has the unknown target system {}.", ID,
                     static_cast<int>(m_ProjectileTargetSystemTypeEnum));
    return ClosestAliveVoxelProjectileTargetSystem;
}

const PetEffectData* PetGameData::GetActiveEffectWithType(StatEffect::Effect effect) const {
    return FirstOfType(m_ActiveEffectDatas, effect);
}

const PetEffectData* PetGameData::GetPassiveEffectWithType(StatEffect::Effect effect) const {
    return FirstOfType(m_PassiveEffectDatas, effect);
}

const PetEffectData* PetGameData::GetActiveEffectAtIndex(int index) const {
    return AtIndex(m_ActiveEffectDatas, index);
}

const PetEffectData* PetGameData::GetPassiveEffectAtIndex(int index) const {
    return AtIndex(m_PassiveEffectDatas, index);
}

Base::Ref<StatEffect> PetGameData::GetStatEffectAtActiveEffectsIndex(int index) const {
    return DisplayOf(GetActiveEffectAtIndex(index));
}

Base::Ref<StatEffect> PetGameData::GetStatEffectAtPassiveEffectsIndex(int index) const {
    return DisplayOf(GetPassiveEffectAtIndex(index));
}

}  // namespace Game
