/*
 * Computes an effect's value at a level; the rounded and stacking forms all build on
 * GetScaledEffectValue.
 */
#include "Game/Pets/PetEffectData.h"

#include "Base/Maths.h"

#include <cmath>

namespace Game {

float PetEffectData::GetScaledEffectValue(int level) const {
    const bool doubles = m_ScalingValueTypeEnum == ScalingValueTypeEnum::Exponent;
    // With scaling 2 and base 10, level 3 gives 2 * 4 + 10 = 18 when doubling, otherwise 2 * 3 +
    // 10 = 16.
    const float growth = doubles ? std::ldexp(1.0f, level - 1) : static_cast<float>(level);
    return m_EffectScalingValue * growth + static_cast<float>(m_EffectBaseValue);
}

int PetEffectData::GetSimpleEffectValue(int level) const {
    return Base::RoundToInt(GetScaledEffectValue(level));
}

// Rounds after multiplying: 1.4 by 3 gives 4.
int PetEffectData::GetStackingEffectValue(int level, int factor) const {
    return Base::RoundToInt(GetStackingEffectValueFloat(level, factor));
}

float PetEffectData::GetStackingEffectValueFloat(int level, int factor) const {
    return GetScaledEffectValue(level) * static_cast<float>(factor);
}

}  // namespace Game
