/*
 * Works out what a pet's active and passive effects are worth and formats them for display. Every
 * value goes through GetEffectDataValueFloatAtLevel, which picks the formula by effect type; the
 * integer forms round its result. The lookups by effect type give 0 for a locked pet, while the
 * functions that take effect data do not check the lock. Stacking and trigger effects also read
 * live state from PetEffectsManager, so their value can change between two calls at the same
 * level.
 */
#include "Game/Pets/PetData.h"

#include "Base/Maths.h"
#include "Game/Pets/PetEffectsManager.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/PetStatEffectContainer.h"

namespace Game {

using Effect = StatEffect::Effect;

namespace {

// Shows whichever of the two forms of a value suits the effect.
std::string ValueText(const PetEffectData* effect, int intValue, float floatValue) {
    // No effect, or an effect without a display entry, gives an empty text rather than an error.
    if (!effect)
        return {};
    const auto display = PetStatEffectContainer::Instance()->GetStatEffectOfType(effect->m_StatEffect);
    if (!display)
        return {};
    return StatEffect::StatEffectValueTextHasDecimals(effect->m_StatEffect) ? display->GetFloatValueText(floatValue)
                                                                            : display->GetValueText(intValue);
}

std::string GainText(const PetData& pet, const PetEffectData* effect) {
    // The integer gain is the difference of two rounded values, so it matches the integers shown
    // before and after. Going from 1.4 to 1.6 gives a gain of 1 there, but about 0.2 in the float
    // form.
    return ValueText(effect, pet.GetNextEffectDataValue(effect) - pet.GetEffectDataValue(effect),
                     pet.GetEffectDataNextValueFloat(effect) - pet.GetEffectDataValueFloat(effect));
}

}  // namespace

int PetData::GetActiveEffectValue(Effect effect) const {
    return Base::RoundToInt(GetActiveEffectValueFloat(effect));
}

int PetData::GetPassiveEffectValue(Effect effect) const {
    return Base::RoundToInt(GetPassiveEffectValueFloat(effect));
}

int PetData::GetActiveAndPassiveEffectsSumValue(Effect effect) const {
    // Each part is rounded before the sum, so 1.4 and 1.4 give 2 here, while the float version
    // gives 2.8. An overflow wraps around.
    return Base::WrappingAdd(GetActiveEffectValue(effect), GetPassiveEffectValue(effect));
}

float PetData::GetActiveEffectValueFloat(Effect effect) const {
    // The value follows the base level, so a level boost leaves effects as they are.
    return unlocked ? GetEffectDataValueFloat(GetPetGameData().GetActiveEffectWithType(effect)) : 0;
}

float PetData::GetPassiveEffectValueFloat(Effect effect) const {
    return unlocked ? GetEffectDataValueFloat(GetPetGameData().GetPassiveEffectWithType(effect)) : 0;
}

float PetData::GetActiveAndPassiveEffectsSumValueFloat(Effect effect) const {
    return GetActiveEffectValueFloat(effect) + GetPassiveEffectValueFloat(effect);
}

int PetData::GetSpecialBiomeExtraProbability(Base::Ref<SpecialBiome> specialBiome) const {
    if (!specialBiome)
        return 0;
    const auto ownEffect = StatEffect::ProbabilityEffectOf(specialBiome);
    // The effect shared by all special biomes adds to the one for this biome, if the biome has its
    // own.
    return GetActiveAndPassiveEffectsSumValue(Effect::AllSpecialBiomesExtraProbability) +
           (ownEffect ? GetActiveAndPassiveEffectsSumValue(*ownEffect) : 0);
}

int PetData::GetEffectDataValueAtLevel(const PetEffectData* effect, int atLevel) {
    return Base::RoundToInt(GetEffectDataValueFloatAtLevel(effect, atLevel));
}

float PetData::GetEffectDataValueFloatAtLevel(const PetEffectData* effect, int atLevel) {
    // Callers may pass the result of a lookup directly, since a missing effect counts as 0.
    if (!effect)
        return 0;
    switch (effect->m_EffectTypeEnum) {
        using enum PetEffectData::EffectTypeEnum;
    case Simple: return effect->GetSimpleEffectValueFloat(atLevel);
    case Stacking:
        // The stacking factor is read at the moment of the call and isn't stored with the pet.
        return effect->GetStackingEffectValueFloat(atLevel, GetStackingFactorValue(effect->m_StackingTypeEnum));
    case Trigger:
        return effect->GetTriggerEffectValueFloat(
            atLevel, IsTriggerEffectActive(effect->m_TriggerTypeEnum, effect->m_TriggerEffectDuration));
    }
    return 0;
}

int PetData::GetEffectDataValue(const PetEffectData* effect) const {
    return GetEffectDataValueAtLevel(effect, level);
}

float PetData::GetEffectDataValueFloat(const PetEffectData* effect) const {
    return GetEffectDataValueFloatAtLevel(effect, level);
}

int PetData::GetNextEffectDataValue(const PetEffectData* effect) const {
    // The next level isn't capped, so at max level this evaluates the effect one level beyond it.
    return GetEffectDataValueAtLevel(effect, level + 1);
}

float PetData::GetEffectDataNextValueFloat(const PetEffectData* effect) const {
    return GetEffectDataValueFloatAtLevel(effect, level + 1);
}

int PetData::GetEffectDataValueWhenLocked(const PetEffectData* effect) {
    // Level 1 is the level a pet has right after Unlock, so this previews what unlocking brings.
    return GetEffectDataValueAtLevel(effect, 1);
}

bool PetData::IsTriggerEffectActive(PetEffectTriggerTypeEnum trigger, float duration) {
    const auto effects = PetEffectsManager::Instance();
    // Without a manager, triggers count as inactive and stacking factors as 0, so values can still
    // be computed.
    return effects && effects->IsTriggerEffectActive(trigger, duration);
}

int PetData::GetStackingFactorValue(PetEffectStackingTypeEnum stacking) {
    const auto effects = PetEffectsManager::Instance();
    return effects ? effects->GetStackingFactorValue(stacking) : 0;
}

std::string PetData::GetEffectTextAtLevel(const PetEffectData* effect, int atLevel) {
    return ValueText(effect, GetEffectDataValueAtLevel(effect, atLevel),
                     GetEffectDataValueFloatAtLevel(effect, atLevel));
}

std::string PetData::GetActiveEffectTextAtIndex(int index) const {
    // A locked pet sits at level 0, so its text shows level 1 instead.
    return GetEffectTextAtLevel(GetPetGameData().GetActiveEffectAtIndex(index), unlocked ? level : 1);
}

std::string PetData::GetNextActiveEffectTextAtIndex(int index) const {
    // For a locked pet this is level 1 too, the same text as the current one.
    return GetEffectTextAtLevel(GetPetGameData().GetActiveEffectAtIndex(index), level + 1);
}

std::string PetData::GetAddedActiveEffectTextAtIndex(int index) const {
    return GainText(*this, GetPetGameData().GetActiveEffectAtIndex(index));
}

std::string PetData::GetPassiveEffectTextAtIndex(int index) const {
    return GetEffectTextAtLevel(GetPetGameData().GetPassiveEffectAtIndex(index), unlocked ? level : 1);
}

std::string PetData::GetNextPassiveEffectTextAtIndex(int index) const {
    return GetEffectTextAtLevel(GetPetGameData().GetPassiveEffectAtIndex(index), level + 1);
}

std::string PetData::GetAddedPassiveEffectTextAtIndex(int index) const {
    return GainText(*this, GetPetGameData().GetPassiveEffectAtIndex(index));
}

}  // namespace Game
