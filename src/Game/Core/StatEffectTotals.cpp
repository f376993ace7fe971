/*
 * Keeps one total per stat effect in a vector whose positions are the effect numbers, so a lookup
 * is a plain index.
 */
#include "Game/Core/StatEffectTotals.h"

#include "Base/Errors.h"
#include "Base/Maths.h"

namespace Game {

// The sum is made in double, which holds the sum of any two ints exactly.
void StatEffectTotals::StatEffectValue::AddIntValue(int value) {
    // Wrapping round would turn the strongest bonus into a penalty.
    m_IntValue = Base::TruncateToInt(static_cast<double>(m_IntValue) + value);
}

void StatEffectTotals::CreateStatEffectCachedValues() {
    m_StatEffectCachedValues.clear();
    for (int effect = 0; effect < StatEffect::kEffectCount; ++effect)
        m_StatEffectCachedValues.push_back({.m_Effect = static_cast<Effect>(effect)});
}

int StatEffectTotals::GetStatEffectIntValue(Effect effect) const {
    return m_StatEffectCachedValues[IndexOf(effect)].m_IntValue;
}

float StatEffectTotals::GetStatEffectFloatValue(Effect effect) const {
    return m_StatEffectCachedValues[IndexOf(effect)].m_FloatValue;
}

// The records themselves stay, so lookups still work between a reset and the next additions.
void StatEffectTotals::ResetStatEffectValues() {
    for (StatEffectValue& value : m_StatEffectCachedValues)
        value.ResetValue();
}

size_t StatEffectTotals::IndexOf(Effect effect) const {
    // A negative effect turns into a huge index here, so the single check below catches it too.
    // Until CreateStatEffectCachedValues has run, the vector is empty and every lookup throws.
    const auto index = static_cast<size_t>(effect);
    if (index >= m_StatEffectCachedValues.size())
        throw Base::RangeError("The stat-effect cache has no record of effect {}.", static_cast<int>(effect));
    return index;
}

}  // namespace Game
