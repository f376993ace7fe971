#pragma once

#include "Base/Geometry.h"
#include "Game/Core/AttackDamage.h"

namespace Game {

// Damage on its way to the world: how much, where in the scene it lands, and who dealt it.
struct AttackHit {
    enum class Origin : int16_t { Pet = 0, Touch = -1, PowerUp = -2, Cheats = -3 };

    AttackDamage m_AttackDamage;
    Base::Vec3 m_HitPosition{0};
    Origin m_Origin = Origin::Pet;
};

struct PetAttackHit {
    AttackHit m_AttackHit;
    int m_PetID = 0;
};

}  // namespace Game
