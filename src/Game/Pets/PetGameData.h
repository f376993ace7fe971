#pragma once

#include "Game/Data/Design/ProgressionCurve.h"
#include "Game/Pets/PetEffectData.h"

#include <string>
#include <vector>

namespace Game {

// A pet's record in the design data: all that is the same for every player. Times are seconds.
struct PetGameData {
    using EffectData = PetEffectData;

    int ID = 0;
    std::string dataPetName;
    std::string petNameKeyID;
    std::string petSubnameKeyID;
    std::string descriptionKeyID;
    PetCategory category{};
    PetRarity rarity = PetRarity::Common;
    int maxLevel = 10;
    float minSize = 1;
    float maxSize = 1.25f;
    bool attackWarmupDurationScalesWithAttackSpeed = true;
    bool attackDurationScalesWithAttackSpeed = true;
    bool attackRestDurationScalesWithAttackSpeed = true;
    float baseAttackSpeed = 1;
    float baseAttackWarmupDuration = 0.33f;
    float baseAttackDuration = 0;
    float baseAttackRestDuration = 1.67f;
    float attackSequenceDuration = 6;
    float moveSequenceDuration = 1.5f;
    AttackSystemTypeEnum m_AttackSystemTypeEnum{};
    ProjectileTargetSystemTypeEnum m_ProjectileTargetSystemTypeEnum{};
    int m_NbProjectiles = 1;
    float m_ProjectileTravelDuration = 0.5f;
    int m_NbMultiHitsPerProjectile = 1;
    ProgressionCurve baseDamage;
    float fireRate = 1;  // only carried: see GetFireRate
    float projectileSize = 1;
    std::vector<EffectData> m_ActiveEffectDatas;   // count while the pet is in the deck
    std::vector<EffectData> m_PassiveEffectDatas;  // count while it is owned

    std::string PetName() const;
    std::string PetSubname() const;
    std::string Description() const;
    Base::Color GetRarityColor() const;
    const std::vector<EffectData>& GetActiveEffects() const { return m_ActiveEffectDatas; }
    const std::vector<EffectData>& GetPassiveEffects() const { return m_PassiveEffectDatas; }

    float GetAttackCycleDuration() const;
    float GetMoveDuration() const;
    float GetMoveEndDuration() const { return 0.5f; }
    // Hits a second at the base speed, to two decimals.
    float GetFireRate() const;
    float GetSizeAtLevel(int level) const;
    // Read these two rather than their fields: they stand up to bad design data.
    int GetHitsPerProjectile() const;
    ProjectileTargetSystemTypeEnum GetProjectileTargetSystemTypeEnum() const;

    // The first record of that effect, or null.
    const EffectData* GetActiveEffectWithType(StatEffect::Effect effect) const;
    const EffectData* GetPassiveEffectWithType(StatEffect::Effect effect) const;
    Base::Ref<StatEffect> GetStatEffectAtActiveEffectsIndex(int index) const;
    Base::Ref<StatEffect> GetStatEffectAtPassiveEffectsIndex(int index) const;
    // Null past the end.
    const EffectData* GetActiveEffectAtIndex(int index) const;
    const EffectData* GetPassiveEffectAtIndex(int index) const;

    DESCRIBE_RECORD(PetGameData, ID, dataPetName, petNameKeyID, petSubnameKeyID, descriptionKeyID, category, rarity,
                    maxLevel, minSize, maxSize, attackWarmupDurationScalesWithAttackSpeed,
                    attackDurationScalesWithAttackSpeed, attackRestDurationScalesWithAttackSpeed, baseAttackSpeed,
                    baseAttackWarmupDuration, baseAttackDuration, baseAttackRestDuration, attackSequenceDuration,
                    moveSequenceDuration, m_AttackSystemTypeEnum, m_ProjectileTargetSystemTypeEnum, m_NbProjectiles,
                    m_ProjectileTravelDuration, m_NbMultiHitsPerProjectile, baseDamage, fireRate, projectileSize,
                    m_ActiveEffectDatas, m_PassiveEffectDatas)
};

}  // namespace Game
