/*
 * Regrows waiting blocks, oldest first, by saving up HP and spending it on whole blocks. One
 * routine banks the HP, RegrowVoxels pays for blocks from the front of respawnVoxels, and
 * OnTerrainVoxelRespawned returns each to the living and its HP to the world's total. A stun stops
 * the routine while blocks go on queueing; its end starts a new one if any wait.
 */
#include "Game/World/WorldManager.h"

#include "Base/Log.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/WorldData.h"
#include "Game/World/Voxels/ExtraVoxel.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

namespace {

constexpr int kTicksPerSecond = 10;

}  // namespace

void WorldManager::AddRespawnVoxel(TerrainVoxel& voxel) {
    if (std::ranges::count(respawnVoxels, &voxel, &Base::Ref<TerrainVoxel>::Get) > 0)
        return Base::Log::Error("Tried to add a respawn voxel twice.");
    respawnVoxels.emplace_back(voxel);
    // The routine idles instead of ending when the queue runs empty, so a later block finds it
    // running. During a stun the block just waits for OnStunEnded.
    if (!regeneration.IsRunning() && !isStunned)
        Hollowpine::StopAndStartCoroutine(this, regeneration, VoxelRespawnBehaviour());
}

Engine::Routine WorldManager::VoxelRespawnBehaviour() {
    const Base::BigInteger hpPerSecond = DesignData().GetGameProgression()->ComputeBossRegenPerTier(
        WorldHP(), WorldData::Instance()->TierCount(), GameManager::Instance()->BossRegenReductionPercent());
    Base::BigInteger bankedHP;
    while (true) {
        co_await Seconds(1.0 / kTicksPerSecond);
        if (respawnVoxels.empty())
            continue;
        // At 50 HP per second a tick banks 5, so from an empty bank a block of 20 HP takes 4
        // ticks, or 0.4 s.
        bankedHP += hpPerSecond / kTicksPerSecond;
        RegrowVoxels(bankedHP);
    }
}

void WorldManager::RegrowVoxels(Base::BigInteger& bankedHP) {
    // The front block holds up cheaper ones behind it. A bank of 25 regrows two blocks of 10 and
    // keeps 5.
    while (!respawnVoxels.empty() && bankedHP >= respawnVoxels.front()->MaxHP()) {
        TerrainVoxel& oldest = *respawnVoxels.front();
        respawnVoxels.erase(respawnVoxels.begin());
        bankedHP -= oldest.MaxHP();
        oldest.Respawn();
    }
}

void WorldManager::OnTerrainVoxelRespawned(TerrainVoxel& voxel) {
    currentWorldHP += voxel.MaxHP();
    voxelsAlive.emplace_back(voxel);
    SetNearbyOutlines(voxel, false);

    ExtraVoxel& topping = ExtraVoxelAt(voxel.WorldPos().x, voxel.WorldPos().z);
    if (IsOnTopLayer(voxel) && topping.DisplayIndex() >= 0) {
        topping.FinishDeath();
        topping.InitVoxel();
        topping.Respawn();
    }

    const bool isGolden = GameManager::Instance()->GoldenTouchEnabled();
    if (isGolden != voxel.GoldenBoostedDisplay())
        SetVoxelGoldenBoosted(voxel, isGolden, false);
}

void WorldManager::OnStunStarted() {
    isStunned = true;
    InterruptRespawnBehaviour();
    RefreshBossMaterial(false);
}

void WorldManager::OnStunEnded() {
    isStunned = false;
    // The bank is local to the routine, so HP saved before the stun is lost.
    if (!respawnVoxels.empty())
        Hollowpine::StopAndStartCoroutine(this, regeneration, VoxelRespawnBehaviour());
    RefreshBossMaterial(true);
}

void WorldManager::InterruptRespawnBehaviour() {
    Hollowpine::DestroyCoroutine(this, regeneration);
}

void WorldManager::CancelRespawnBehaviour() {
    InterruptRespawnBehaviour();
    // The next world uses the same blocks, so one left waiting would regrow there.
    respawnVoxels.clear();
    isStunned = false;
}

}  // namespace Game
