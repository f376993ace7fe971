#pragma once

#include "Base/BigInteger.h"

#include <cstdint>

namespace Game {

enum class DamageSeverity : uint8_t { Normal = 0, Critical = 1, UltraCrit = 2 };

// One hit of a swipe or a pet, with every bonus applied.
struct AttackDamage {
    // An ultra-critical hit is a critical hit too.
    bool IsCriticalHit() const { return m_Severity != DamageSeverity::Normal; }
    bool IsUltraCriticalHit() const { return m_Severity == DamageSeverity::UltraCrit; }

    Base::BigInteger m_Damage;
    DamageSeverity m_Severity = DamageSeverity::Normal;
};

}  // namespace Game
