/*
 * Fills one ring of ready-made projectiles for each set in the list and carries a fired shot from
 * its logic to what is seen. A shot first hooks the logic's death, then flashes at its muzzles,
 * then takes the next projectile of the pet's family; when the logic dies, the family's latest hit
 * effect is stopped. Shots that a pet view shows off bypass these pools and go to ShowOffEffects.
 */
#include "Game/Effects/World/VFXManager_Orbix.h"

#include "Base/Log.h"
#include "Game/Pets/Combat/PetAttackProjectileLogic.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Projectiles/PetProjectileList.h"
#include "Game/Pets/Projectiles/VisualProjectile.h"
#include "Game/Pets/Reveal/ShowOffEffects.h"
#include "Game/Pets/World/PetController.h"
#include "Game/Pets/World/PetManager.h"
#include "Game/Pets/World/PetView.h"

namespace Game {
namespace {

// Where a shot flashes. A pet that has just left the deck has no view any more.
std::vector<Base::Vec3> MuzzlesOf(const PetAttackProjectileLogic& logic) {
    const PetData& pet = *logic.GetPetData();
    const Base::Vec3 start = logic.GetProjectileEntity().GetStartPosition();
    const auto controller = PetManager::Instance()->GetPetControllerWithPetData(pet);
    // Without a controller the shot's own start position serves as the one muzzle, so there is
    // still a flash.
    if (!controller)
        return {start};
    return controller->GetPetView().MuzzlePoints(start, logic.GetProjectileIndex());
}

}  // namespace

VFXManager_Orbix::PetProjectilePools VFXManager_Orbix::BuildProjectilePools(const Base::Ref<PetProjectileList>& list,
                                                                            std::string_view holderPrefix) {
    if (!list) {
        Base::Log::Error("PetProjectile list of VFXManager is null or has not been assigned. Component disabled.");
        SetEnabled(false);
        return {};
    }
    PetProjectilePools pools;
    for (const auto& set : list->petProjectileSets) {
        // Stops instead of skipping, because a pool's place must equal its family's index. With
        // sizes 5, 5, 0, 5 two pools are made, and families 2 and 3 get the error in
        // NextProjectile; skipping the third set would put the fourth at index 2 and hand family 2
        // the wrong projectiles.
        if (set.poolSize <= 0)
            break;
        // The size is read before the new pool is added, so the holder's number is the index of
        // the set it belongs to.
        Engine::SceneObject& holder =
            AddPoolHolder(holderPrefix, set.petProjectileName, static_cast<int>(pools.size()));
        // Valid until the next emplace_back, which may move the pools; it must not be kept beyond
        // this round.
        auto& instances = pools.emplace_back().instances;
        while (std::ssize(instances) < set.poolSize)
            instances.emplace_back(set.petProjectile->Instantiate<VisualProjectile>(holder))->Death();
    }
    return pools;
}

Base::Ref<VisualProjectile> VFXManager_Orbix::NextProjectile(const PetData& pet, PetProjectilePools& pools) {
    const int family = GetProperFamilyIndex(pet.GetPetGameData().category);
    if (family < std::ssize(pools))
        return pools[family].Next();
    Base::Log::Error("There is no pool of projectiles for the pet family {}.", family);
    return {};
}

void VFXManager_Orbix::OnPetProjectileFired(PetAttackProjectileLogic& logic) {
    const PetData& pet = *logic.GetPetData();
    // Hooked before the shot starts, so a death that comes while it is being fired is heard too.
    logic.onPetAttackProjectileDeath.Add(this, &VFXManager_Orbix::OnStopHitVFX);
    for (const Base::Vec3& muzzle : MuzzlesOf(logic))
        PlayMuzzleVFX(pet, muzzle, logic.GetProjectileEntity().GetEndPosition());
    // The projectile flies at the lowest quality as well; there the flash alone is dropped, inside
    // PlayPetVFX.
    if (const auto projectile = NextProjectile(pet, petProjectilePools)) {
        projectile->InitProjectile(logic);
        projectile->FireProjectile();
    }
}

void VFXManager_Orbix::OnStopHitVFX(PetAttackProjectileLogic& logic) {
    StopHitVFX(*logic.GetPetData());
}

void VFXManager_Orbix::OnPetProjectileFiredFromPetView(PetView& view, Base::Vec3 target, int currentProj, float scale) {
    // The switch is handed on, not tested here, so Fire is called at any quality and decides for
    // itself what to leave out.
    if (const auto effects = ShowOffEffects::Of(view))
        effects->Fire(view, target, currentProj, scale, vfxEnabled);
}

void VFXManager_Orbix::OnStopProjectileVFXFromPetView(PetView& view, bool isInstantlyHidden, int nbrOfProjectilShot) {
    if (const auto effects = ShowOffEffects::Of(view))
        effects->Cancel(view, isInstantlyHidden, nbrOfProjectilShot);
}

}  // namespace Game
