/*
 * Plays a pet's menu attack on its Stage: a muzzle flash, a projectile and a hit. Of finds or
 * creates the Stage's instance, and Fire sizes it, takes effects from the pools of the pet's
 * family and launches the shot. The projectile's arrival event then leads to the hit. Cancel
 * reaches back to the latest effects taken from the same pools.
 */
#include "Game/Pets/Reveal/ShowOffEffects.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Ribbon.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Stage.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Projectiles/PetProjectileList.h"
#include "Game/Pets/Projectiles/VisualProjectile.h"
#include "Game/Pets/World/PetView.h"
#include "Hollowpine/Effects/VFX.h"
#include "Hollowpine/Effects/VFXList.h"

namespace Game {
namespace {

using Hollowpine::VFX;

// Tops the pool up to `size`, and to at least one instance, so that a configured size of 0 still
// leaves something for Next to hand out.
template <class T>
void Fill(Hollowpine::RingPool<T>& pool, const Engine::Template& kind, int size, Engine::SceneObject& holder) {
    while (pool.Count() < std::max(size, 1))
        pool.instances.emplace_back(kind.Instantiate<T>(holder));
}

void Play(VFX& effect, const PetData& pet, Base::Vec3 position, float scale) {
    effect.SetPosition(position);
    effect.SetLocalScale(Base::Vec3(scale));
    effect.Owner().SetActive(true);
    effect.PlayVFX(pet.VfxColor());
}

}  // namespace

REGISTER(ShowOffEffects)

Base::Ref<ShowOffEffects> ShowOffEffects::Of(const PetView& view) {
    const auto stage = view.Owner().GetInParents<Engine::Stage>();
    if (!stage)
        return {};
    if (const auto present = stage->Owner().GetInChildren<ShowOffEffects>(true))
        return present;
    return Engine::Assets::Load<Engine::Template>("ShowOffEffects").Instantiate<ShowOffEffects>(stage->Owner());
}

ShowOffEffects::Pools& ShowOffEffects::PoolsOf(const PetView& view) {
    const int family = view.PetCategoryID();
    // One lookup both finds and inserts. References into a std::map stay valid when other families
    // are added later, so the returned pools may be held on to.
    const auto [place, isNew] = poolsByFamily.try_emplace(family);
    Pools& pools = place->second;
    if (!isNew)
        return pools;

    const auto& shots = petUIProjectileList->petProjectileSets.at(family);
    const auto& muzzles = petUIMuzzleList->vfxSets.at(family);
    const auto& hits = petUIHitList->vfxSets.at(family);
    Fill(pools.projectiles, *shots.petProjectile, shots.poolSize, Owner());
    Fill(pools.muzzles, *muzzles.vfx, muzzles.poolSize, Owner());
    Fill(pools.hits, *hits.vfx, hits.poolSize, Owner());
    for (const auto& projectile : pools.projectiles.instances) {
        projectile->Death();
        // Subscribed once, when the pool is built. Doing it for each shot would add the handler
        // again every time an instance is reused.
        projectile->onProjHasReachTarget.Add(this, &ShowOffEffects::OnProjectileArrived);
        // A ribbon takes no notice of its object's scale.
        for (const auto& ribbon : projectile->Owner().GetAllInChildren<Engine::Ribbon>(true))
            ribbon->width *= Owner().LocalScale().x;
    }
    return pools;
}

void ShowOffEffects::Fire(PetView& view, Base::Vec3 target, int currentProj, float scale, bool withParticles) {
    const float stageScale = Owner().Parent()->WorldScale().x;
    // A stage scaled to nothing would make the division below fail, and a view without a positive
    // unit has no size to show off at.
    if (stageScale <= 0 || view.ShowOffUnit() <= 0)
        return;
    // Dividing by the parent's scale cancels it out: a unit of 50 on a stage scaled by 2 gives a
    // local scale of 25, which is 50 in the world. This has to come before PoolsOf, which
    // multiplies the ribbon widths of new projectiles by it.
    Owner().SetLocalScale(Base::Vec3(view.ShowOffUnit() / stageScale));
    showsParticles = withParticles;
    Pools& pools = PoolsOf(view);
    const PetData& pet = *view.GetPetData();
    const Base::Vec3 start = view.MainAttackPoint();

    if (showsParticles) {
        for (const Base::Vec3& muzzle : view.MuzzlePoints(start, currentProj)) {
            VFX& flash = *pools.muzzles.Next();
            // A flash has no scale of its own to fall back on, so 0 becomes 1 here, while the
            // projectile receives the 0 as it is.
            Play(flash, pet, muzzle, scale == 0 ? 1 : scale);
            flash.Owner().LookAt(target);
        }
    }
    VisualProjectile& projectile = *pools.projectiles.Next();
    projectile.InitProjectile(view, start, target, pet.GetPetGameData().m_ProjectileTravelDuration, currentProj, scale);
    projectile.FireProjectile();
}

// The view may have been emptied while its shot was on the way.
void ShowOffEffects::OnProjectileArrived(PetView& view, Base::Vec3 target) {
    // An emptied view is told by its negative category, and has to be ruled out before its family
    // and pet data are read.
    if (showsParticles && view.PetCategoryID() >= 0)
        Play(*PoolsOf(view).hits.Next(), *view.GetPetData(), target, 1);
}

void ShowOffEffects::Cancel(const PetView& view, bool isInstantlyHidden, int shotCount) {
    // Looks up without inserting, so cancelling for a pet that never fired builds no pools.
    const auto found = poolsByFamily.find(view.PetCategoryID());
    if (found == poolsByFamily.end())
        return;
    const Pools& pools = found->second;
    for (const auto* pool : {&pools.muzzles, &pools.hits}) {
        for (const auto& effect : pool->Latest(shotCount))
            effect->StopVFX();
    }
    // Otherwise the projectiles fly on, and their arrival can still play a hit.
    if (!isInstantlyHidden)
        return;
    for (const auto& projectile : pools.projectiles.Latest(shotCount))
        projectile->Death();
}

}  // namespace Game
