#pragma once

#include "Base/Subscriptions.h"
#include "Game/Pets/PetTypes.h"
#include "Hollowpine/Effects/VFXManager.h"

namespace Game {

class BaseVoxel;
class CollectibleItem;
class PetAttackProjectileLogic;
class PetData;
class PetProjectileList;
class TerrainVoxel;
class VisualProjectile;
struct AttackHit;
struct PetAttackHit;

// The particles of the world and of the pets' attacks. It only listens. At the lowest quality it leaves out what comes
// many times a second: hits, broken blocks and muzzle flashes.
class VFXManager_Orbix : public Hollowpine::VFXManager {
public:
    // A pet's place in the pet lists. Anything but a single family counts as the first.
    static int GetProperFamilyIndex(PetCategory category);

    void OnMeteorImpact();

    // A pet's attack in the world, or as it shows off in a menu. A scale of 0 is 1.
    void PlayMuzzleVFX(const PetData& pet, Base::Vec3 position, Base::Vec3 target);
    void PlayUIMuzzleVFX(const PetData& pet, Base::Vec3 position, Base::Vec3 target, float scale);
    void PlayUIHitVFX(const PetData& pet, Base::Vec3 position);
    // The family's latest hit in the world.
    void StopHitVFX(const PetData& pet);
    // The family's latest `shotCount` flashes and hits in the menus.
    void StopUIVFX(const PetData& pet, bool isInstantlyHidden, int shotCount);

private:
    using PetProjectilePools = std::vector<Hollowpine::RingPool<VisualProjectile>>;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

    void OnQualityChanged(int quality) { vfxEnabled = quality > 0; }
    void OnVoxelHit(const BaseVoxel& voxel, const AttackHit& hit);
    void OnVoxelDeath(const BaseVoxel& voxel);
    void OnCollectibleCollected(const CollectibleItem& item);
    void OnWorldCoreExplosion();
    void OnPetAttackHitVoxel(const PetAttackHit& hit, const TerrainVoxel& voxel);

    void OnPetProjectileFired(PetAttackProjectileLogic& logic);
    void OnStopHitVFX(PetAttackProjectileLogic& logic);

    void InitPetProjectilePools();
    PetProjectilePools BuildProjectilePools(const Base::Ref<PetProjectileList>& list, std::string_view holderPrefix);
    // Empty, with an error in the log, when the family has no pool.
    static Base::Ref<VisualProjectile> NextProjectile(const PetData& pet, PetProjectilePools& pools);
    VFXPools BuildPetPools(const Base::Ref<Hollowpine::VFXList>& list, bool isForUI);
    void PlayPetVFX(const PetData& pet, const Hollowpine::VFXList& list, VFXPools& pools, Base::Vec3 position,
                    Base::Vec3 direction, float scale) const;
    static void StopLatest(const PetData& pet, const Hollowpine::VFXList& list, VFXPools& pools, bool isInstantlyHidden,
                           int count);

    // One set for each family.
    Engine::OptionalRef<PetProjectileList> petProjectileList;
    Engine::OptionalRef<Hollowpine::VFXList> petMuzzleList;
    Engine::OptionalRef<Hollowpine::VFXList> petHitList;
    Engine::OptionalRef<Hollowpine::VFXList> petUIMuzzleList;
    Engine::OptionalRef<Hollowpine::VFXList> petUIHitList;
    PetProjectilePools petProjectilePools;
    VFXPools petMuzzlePools;
    VFXPools petHitPools;
    VFXPools petUIMuzzlePools;
    VFXPools petUIHitPools;

    bool vfxEnabled = true;
    Base::Subscriptions subscriptions;

    DESCRIBE(VFXManager_Orbix, VFXManager, petProjectileList, petMuzzleList, petHitList, petUIMuzzleList, petUIHitList)
};

}  // namespace Game
