/*
 * Describes one effect as plain design values and offers a way to evaluate it for each effect
 * type. The record holds no running state, so the caller supplies the level, the stacking factor
 * or whether the trigger is active.
 */
#pragma once

#include "Game/Pets/PetTypes.h"
#include "Game/PowerUps/StatEffect.h"

namespace Game {

// One stat effect of a pet, and how it grows with the pet's level. The integer forms round halves to even.
struct PetEffectData {
    enum class EffectTypeEnum : uint8_t { Simple = 0, Stacking = 1, Trigger = 2 };
    // Multiplier grows in proportion to the level; Exponent doubles the scaled part with each
    // level.
    enum class ScalingValueTypeEnum : uint8_t { Multiplier = 0, Exponent = 1 };

    StatEffect::Effect m_StatEffect{};
    // The methods below do not consult it: the caller picks the one that matches.
    EffectTypeEnum m_EffectTypeEnum = EffectTypeEnum::Simple;
    PetEffectStackingTypeEnum m_StackingTypeEnum{};
    PetEffectTriggerTypeEnum m_TriggerTypeEnum{};
    int m_EffectBaseValue = 0;
    float m_EffectScalingValue = 1;
    ScalingValueTypeEnum m_ScalingValueTypeEnum = ScalingValueTypeEnum::Multiplier;
    float m_TriggerEffectDuration = 5;

    float GetScaledEffectValue(int level) const;
    int GetSimpleEffectValue(int level) const;
    float GetSimpleEffectValueFloat(int level) const { return GetScaledEffectValue(level); }
    int GetStackingEffectValue(int level, int factor) const;
    float GetStackingEffectValueFloat(int level, int factor) const;
    // An inactive trigger gives 0, so the base value is dropped too.
    int GetTriggerEffectValue(int level, bool active) const { return active ? GetSimpleEffectValue(level) : 0; }
    float GetTriggerEffectValueFloat(int level, bool active) const { return active ? GetScaledEffectValue(level) : 0; }

    DESCRIBE_RECORD(PetEffectData, m_StatEffect, m_EffectTypeEnum, m_StackingTypeEnum, m_TriggerTypeEnum,
                    m_EffectBaseValue, m_EffectScalingValue, m_ScalingValueTypeEnum, m_TriggerEffectDuration)
};

}  // namespace Game
