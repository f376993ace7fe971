#include "Game/Effects/World/VFXManager_Orbix.h"

#include "Base/Log.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/World/AttackHit.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Hollowpine/Effects/VFX.h"
#include "Hollowpine/Effects/VFXList.h"
#include "Hollowpine/Extensions/SceneObjectExtensions.h"

namespace Game {
namespace {

using Base::Vec3;
using Hollowpine::VFXList;

constexpr int kUILayer = 5;

int FamilyOf(const PetData& pet) {
    return VFXManager_Orbix::GetProperFamilyIndex(pet.GetPetGameData().category);
}

}  // namespace

int VFXManager_Orbix::GetProperFamilyIndex(PetCategory category) {
    const int index = FamilyIndex(category);
    return std::has_single_bit(static_cast<unsigned>(category)) && index < kPetFamilyCount ? index : 0;
}

void VFXManager_Orbix::InitPetProjectilePools() {
    petProjectilePools = BuildProjectilePools(petProjectileList, "PetProjectilePool_");
    petMuzzlePools = BuildPetPools(petMuzzleList, false);
    petHitPools = BuildPetPools(petHitList, false);
    petUIMuzzlePools = BuildPetPools(petUIMuzzleList, true);
    petUIHitPools = BuildPetPools(petUIHitList, true);
}

VFXManager_Orbix::VFXPools VFXManager_Orbix::BuildPetPools(const Base::Ref<VFXList>& list, bool isForUI) {
    if (!list) {
        Base::Log::Error("vfxList of VFXManager is null or has not been assigned. Component disabled.");
        SetEnabled(false);
        return {};
    }
    if (!isForUI)
        return BuildPools(*list, "VFXPool_");
    VFXPools pools = BuildPools(*list, "UI_VFXPool_");
    for (const VFXPool& pool : pools) {
        for (const auto& effect : pool.instances)
            Hollowpine::SetLayer(effect->Owner(), kUILayer, true);
    }
    return pools;
}

void VFXManager_Orbix::OnPetAttackHitVoxel(const PetAttackHit& hit, const TerrainVoxel& voxel) {
    const PetData& pet = *PetsList::Instance()->GetPetDataByID(hit.m_PetID);
    PlayPetVFX(pet, *petHitList, petHitPools, voxel.Center(), Vec3(0), 1);
}

void VFXManager_Orbix::PlayMuzzleVFX(const PetData& pet, Vec3 position, Vec3 target) {
    PlayPetVFX(pet, *petMuzzleList, petMuzzlePools, position, target - position, 1);
}

void VFXManager_Orbix::PlayUIMuzzleVFX(const PetData& pet, Vec3 position, Vec3 target, float scale) {
    PlayPetVFX(pet, *petUIMuzzleList, petUIMuzzlePools, position, target - position, scale == 0 ? 1 : scale);
}

void VFXManager_Orbix::PlayUIHitVFX(const PetData& pet, Vec3 position) {
    PlayPetVFX(pet, *petUIHitList, petUIHitPools, position, Vec3(0), 1);
}

void VFXManager_Orbix::StopHitVFX(const PetData& pet) {
    StopLatest(pet, *petHitList, petHitPools, false, 1);
}

void VFXManager_Orbix::StopUIVFX(const PetData& pet, bool isInstantlyHidden, int shotCount) {
    StopLatest(pet, *petUIHitList, petUIHitPools, isInstantlyHidden, shotCount);
    StopLatest(pet, *petUIMuzzleList, petUIMuzzlePools, isInstantlyHidden, shotCount);
}

void VFXManager_Orbix::PlayPetVFX(const PetData& pet, const VFXList& list, VFXPools& pools, Vec3 position,
                                  Vec3 direction, float scale) const {
    if (vfxEnabled)
        PlayFromPool(FamilyOf(pet), list, pools, position, Facing(direction), pet.VfxColor(), scale);
}

void VFXManager_Orbix::StopLatest(const PetData& pet, const VFXList& list, VFXPools& pools, bool isInstantlyHidden,
                                  int count) {
    const VFXPool* pool = FindPool(FamilyOf(pet), list, pools);
    if (!pool)
        return;
    for (const auto& effect : pool->Latest(count)) {
        if (isInstantlyHidden)
            effect->Owner().SetActive(false);
        effect->StopVFX();
    }
}

}  // namespace Game
