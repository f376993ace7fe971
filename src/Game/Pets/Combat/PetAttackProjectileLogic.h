#pragma once

#include "Base/Event.h"
#include "Game/Core/AttackDamage.h"
#include "Game/Pets/Combat/ProjectileEntity.h"

namespace Game {

class PetData;

// A pet's shot, which hits once, on arrival.
class PetAttackProjectileLogic : public ProjectileLogic {
public:
    Base::Event<PetAttackProjectileLogic&> onPetAttackProjectileHit;
    Base::Event<PetAttackProjectileLogic&> onPetAttackProjectileDeath;  // arrived or cancelled

    PetAttackProjectileLogic(Base::Ref<PetData> pet, AttackDamage damage)
        : m_PetData(std::move(pet)), m_AttackDamage(std::move(damage)) {}

    const Base::Ref<PetData>& GetPetData() const { return m_PetData; }
    // Its rank in its attack, from 0.
    int GetProjectileIndex() const { return m_ProjectileIndex; }
    void SetProjectileIndex(int index) { m_ProjectileIndex = index; }

    void OnStart() override;
    void OnEnd() override;

protected:
    void Hit();
    virtual void OnArrival() { Hit(); }

private:
    Base::Ref<PetData> m_PetData;
    AttackDamage m_AttackDamage;
    int m_ProjectileIndex = 0;
};

// A shot that spreads its hits along its way, the first in its first step. All carry the same damage.
class MultiHitPetProjectileLogic : public PetAttackProjectileLogic {
public:
    MultiHitPetProjectileLogic(Base::Ref<PetData> pet, AttackDamage damage, int nbHits)
        : PetAttackProjectileLogic(std::move(pet), std::move(damage)), m_TotalNbHits(nbHits) {}

    void OnUpdate(float /*deltaTime*/) override { HitUpTo(GetProjectileEntity().GetTravelCompletionRatio()); }

private:
    void OnArrival() override { HitUpTo(1); }
    void HitUpTo(float ratio);

    int m_TotalNbHits;
    int m_NbHitsDone = 0;
};

}  // namespace Game
