/*
 * Plays the particles of the pets' attacks, muzzle flashes and hits, each from the pool at the
 * index of the pet's family. The pools are built from the lists once, at start, and later calls
 * look up a list and its pools with the same index, so their order must follow the families. Both
 * kinds of effect go through PlayPetVFX, where the quality switch is applied.
 */
#include "Game/Effects/World/VFXManager_Orbix.h"

#include "Base/Log.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/World/AttackHit.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Hollowpine/Effects/VFX.h"
#include "Hollowpine/Effects/VFXList.h"

namespace Game {
namespace {

using Base::Vec3;
using Hollowpine::VFXList;

int FamilyOf(const PetData& pet) {
    return VFXManager_Orbix::GetProperFamilyIndex(pet.GetPetGameData().category);
}

}  // namespace

int VFXManager_Orbix::GetProperFamilyIndex(PetCategory category) {
    const int index = FamilyIndex(category);
    // A category is a set of bits. Zero has no bit set and 0b0110 has two, so both give 0, as does
    // a single bit whose index reaches kPetFamilyCount. Callers can therefore index by the result
    // without a check for negatives.
    return std::has_single_bit(static_cast<unsigned>(category)) && index < kPetFamilyCount ? index : 0;
}

void VFXManager_Orbix::InitPetProjectilePools() {
    petProjectilePools = BuildProjectilePools(petProjectileList, "PetProjectilePool_");
    petMuzzlePools = BuildPetPools(petMuzzleList);
    petHitPools = BuildPetPools(petHitList);
}

VFXManager_Orbix::VFXPools VFXManager_Orbix::BuildPetPools(const Base::Ref<VFXList>& list) {
    if (!list) {
        Base::Log::Error("vfxList of VFXManager is null or has not been assigned. Component disabled.");
        SetEnabled(false);
        return {};
    }
    return BuildPools(*list, "VFXPool_");
}

void VFXManager_Orbix::OnPetAttackHitVoxel(const PetAttackHit& hit, const TerrainVoxel& voxel) {
    const PetData& pet = *PetsList::Instance()->GetPetDataByID(hit.m_PetID);
    PlayPetVFX(pet, *petHitList, petHitPools, voxel.Center(), Vec3(0), 1);
}

void VFXManager_Orbix::PlayMuzzleVFX(const PetData& pet, Vec3 position, Vec3 target) {
    // The difference keeps its length: from (1,0,0) to (4,0,0) it is (3,0,0), and Facing turns it
    // into an orientation.
    PlayPetVFX(pet, *petMuzzleList, petMuzzlePools, position, target - position, 1);
}

void VFXManager_Orbix::StopHitVFX(const PetData& pet) {
    // Not tied to vfxEnabled: a hit that began before the quality dropped can still be stopped.
    if (const VFXPool* pool = FindPool(FamilyOf(pet), *petHitList, petHitPools)) {
        for (const auto& effect : pool->Latest(1))
            effect->StopVFX();
    }
}

void VFXManager_Orbix::PlayPetVFX(const PetData& pet, const VFXList& list, VFXPools& pools, Vec3 position,
                                  Vec3 direction, float scale) const {
    if (vfxEnabled)
        PlayFromPool(FamilyOf(pet), list, pools, position, Facing(direction), pet.VfxColor(), scale);
}

}  // namespace Game
