/*
 * Reports a pet projectile's firing, hits and end as events, and spreads a multi-hit projectile's
 * hits over a ratio.
 */
#include "Game/Pets/Combat/PetAttackProjectileLogic.h"

#include "Game/Pets/PetData.h"
#include "Game/Pets/PetEvents.h"
#include "Game/World/AttackHit.h"

namespace Game {

void PetAttackProjectileLogic::OnStart() {
    PetEvents::onPetProjectileFired.Raise(*this);
}

void PetAttackProjectileLogic::OnEnd() {
    // A projectile that ends before its travel time is over skips OnArrival but still raises its
    // death event.
    if (GetProjectileEntity().TravelTimeIsOver())
        OnArrival();
    onPetAttackProjectileDeath.Raise(*this);
}

void PetAttackProjectileLogic::Hit() {
    onPetAttackProjectileHit.Raise(*this);
    const AttackHit hit{m_AttackDamage, GetProjectileEntity().GetInterpolatedPosition(), AttackHit::Origin::Pet};
    PetEvents::onPetAttackHit.Raise({hit, m_PetData->ID()});
}

void MultiHitPetProjectileLogic::HitUpTo(float ratio) {
    // With 4 hits in total, a ratio of 0.5 allows those at 0 and 0.25, so 2 are done; a ratio of 1
    // completes all 4. Hits already done are not repeated, and a total of 0 stops before the
    // division.
    while (m_NbHitsDone < m_TotalNbHits &&
           static_cast<float>(m_NbHitsDone) / static_cast<float>(m_TotalNbHits) < ratio) {
        Hit();
        ++m_NbHitsDone;
    }
}

}  // namespace Game
