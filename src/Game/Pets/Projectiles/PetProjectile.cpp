/*
 * Dresses a shot in its pet's colour and size when a flight begins, and listens for the end of its
 * logical projectile. That end kills the shot at once, or after a wait when
 * timeBeforeHiddingParticle is above zero.
 */
#include "Game/Pets/Projectiles/PetProjectile.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Pets/Combat/PetAttackProjectileLogic.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(PetProjectile)

void PetProjectile::OnInit() {
    // VisualProjectile::Death removes this listener again, so a reused object does not react to
    // the logic of an earlier flight.
    if (m_PetAttackProjectileLogic)
        m_PetAttackProjectileLogic->onPetAttackProjectileDeath.Add(this, &PetProjectile::OnLogicDeath);
    SetProjectileColor(shot.pet->VfxColor());
    Owner().SetLocalScale(Base::Vec3(shot.scale != 0 ? shot.scale : shot.pet->GetPetGameData().projectileSize));
}

// A wait that is left over must not end the next flight of this pooled object.
void PetProjectile::OnDeath() {
    Hollowpine::DestroyCoroutine(this, hideWait);
}

void PetProjectile::OnLogicDeath() {
    if (timeBeforeHiddingParticle > 0)
        Hollowpine::StopAndStartCoroutine(this, hideWait, HideAfterWait());
    else
        Death();
}

Engine::Routine PetProjectile::HideAfterWait() {
    co_await Seconds(timeBeforeHiddingParticle);
    Death();
}

}  // namespace Game
