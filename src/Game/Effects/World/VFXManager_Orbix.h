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
class PetView;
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

    void PlayMuzzleVFX(const PetData& pet, Base::Vec3 position, Base::Vec3 target);
    // The family's latest hit in the world.
    void StopHitVFX(const PetData& pet);

private:
    using PetProjectilePools = std::vector<Hollowpine::RingPool<VisualProjectile>>;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override {
        subscriptions.Clear();
        VFXManager::OnDisable();
    }

    void OnQualityChanged(int quality) { vfxEnabled = quality > 0; }
    // The chips leave the struck face along its normal.
    void OnVoxelHit(const BaseVoxel& voxel, const AttackHit& hit, Base::Vec3 faceNormal);
    void OnVoxelDeath(const BaseVoxel& voxel);
    void OnCollectibleCollected(const CollectibleItem& item);
    void OnWorldCoreExplosion();
    void OnPetAttackHitVoxel(const PetAttackHit& hit, const TerrainVoxel& voxel);

    void OnPetProjectileFired(PetAttackProjectileLogic& logic);
    void OnStopHitVFX(PetAttackProjectileLogic& logic);
    void OnPetProjectileFiredFromPetView(PetView& view, Base::Vec3 target, int currentProj, float scale);
    void OnStopProjectileVFXFromPetView(PetView& view, bool isInstantlyHidden, int nbrOfProjectilShot);

    void InitPetProjectilePools();
    PetProjectilePools BuildProjectilePools(const Base::Ref<PetProjectileList>& list, std::string_view holderPrefix);
    // Empty, with an error in the log, when the family has no pool.
    static Base::Ref<VisualProjectile> NextProjectile(const PetData& pet, PetProjectilePools& pools);
    VFXPools BuildPetPools(const Base::Ref<Hollowpine::VFXList>& list);
    void PlayPetVFX(const PetData& pet, const Hollowpine::VFXList& list, VFXPools& pools, Base::Vec3 position,
                    Base::Vec3 direction, float scale) const;

    // One set for each family.
    Engine::OptionalRef<PetProjectileList> petProjectileList;
    Engine::OptionalRef<Hollowpine::VFXList> petMuzzleList;
    Engine::OptionalRef<Hollowpine::VFXList> petHitList;
    PetProjectilePools petProjectilePools;
    VFXPools petMuzzlePools;
    VFXPools petHitPools;

    bool vfxEnabled = true;
    Base::Subscriptions subscriptions;

    DESCRIBE(VFXManager_Orbix, VFXManager, petProjectileList, petMuzzleList, petHitList)
};

}  // namespace Game
