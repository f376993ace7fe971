/*
 * Takes a world from the death of its blocks to the change of counters that brings the next one.
 * The death of the last living block destroys the world at once through CheckRemainingVoxels,
 * while CoKillWorld breaks everything itself and lets the death animation play first. The
 * destroying state set beforehand keeps the deaths that follow from starting a second destruction.
 * DestroyWorld clears items and waiting hits, then moves the counters on or, for a boss, hands
 * over to the core. The last functions work out which worlds a surplus of damage passes over.
 */
#include "Game/World/WorldManager.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/Collectibles/CollectibleItem.h"
#include "Game/World/Voxels/ExtraVoxel.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/Voxels/VoxelParameters.h"

namespace Game {

namespace {

constexpr float kSecondsAfterKill = 0.5f;

int WorldsPerTier() {
    return DesignData().GetWorldParametersData()->worldsPerTier;
}

}  // namespace

void WorldManager::OnTerrainVoxelDeathReady(TerrainVoxel& voxel) {
    // Removed inside the killing blow, ahead of the death event, so that CheckRemainingVoxels
    // finds the list empty after the last block. Code that damages blocks while walking
    // voxelsAlive therefore has to walk a copy.
    std::erase(voxelsAlive, &voxel);
}

void WorldManager::OnTerrainVoxelDeath(TerrainVoxel& voxel, AttackHit::Origin origin) {
    // The hole uncovers the faces that the neighbours turn to it.
    SetNearbyOutlines(voxel, true);
    // The test of the state keeps blocks that die with the boss from being queued to regrow.
    if (isBoss && !voxel.IsZombieVoxel() && state == WorldState::WorldDisplayed)
        AddRespawnVoxel(voxel);
    if (IsOnTopLayer(voxel)) {
        const Base::Vec2Int spot{voxel.WorldPos().x, voxel.WorldPos().z};
        ExtraVoxelAt(spot.x, spot.y).Death();
        const auto item = GetCollectibleItemAtPosition(spot);
        if (item && item->State() == CollectibleItem::CollectibleState::Available)
            item->StartCollecting();
    }
    if (!PlayerData::Instance()->IsTimeTravel())
        CheckRemainingVoxels(origin);
}

void WorldManager::CheckRemainingVoxels(AttackHit::Origin origin) {
    if (state != WorldState::WorldDisplayed || !voxelsAlive.empty())
        return;
    // The state first, so that no death from here on comes back to this test.
    EnterDestroyingState();
    DestroyAllVoxels(origin);
    DestroyWorld();
}

Engine::Routine WorldManager::CoKillWorld(AttackHit::Origin origin) {
    if (!PlayerData::Instance()->IsTimeTravel())
        EnterDestroyingState();
    // Kept across the waits below, to tell whether this is still the world that was killed.
    const WorldState stateOfKill = state;
    CancelRespawnBehaviour();
    DestroyAllVoxels(origin);
    // The death animation lasts as long as its size curve, so the blocks have shrunk away before
    // DestroyWorld can bring the next world.
    co_await Seconds(VoxelParameters::Instance()->deathSizeCurve.Duration());
    co_await NextFrame();

    // The state has changed when a reset or a time skip has brought another world meanwhile.
    if (!PlayerData::Instance()->IsTimeTravel() && state == stateOfKill)
        DestroyWorld();
    co_await Seconds(kSecondsAfterKill);
    co_await NextFrame();
}

void WorldManager::EnterDestroyingState() {
    state = isBoss ? WorldState::DestroyingBoss : WorldState::DestroyingWorld;
}

void WorldManager::BreakVoxel(TerrainVoxel& voxel, AttackHit::Origin origin) {
    // Built before the blow, which lowers the HP: the listeners of onVoxelHit are given the damage
    // that was dealt.
    const AttackHit hit{.m_AttackDamage = {voxel.HP()}, .m_Origin = origin};
    voxel.TakeDamage(hit.m_AttackDamage.m_Damage, origin);
    onVoxelHit.Raise(voxel, hit, voxel.FaceNormalToward(voxel.Center()));
}

void WorldManager::DestroyAllVoxels(AttackHit::Origin origin) {
    for (const Base::Ref<TerrainVoxel>& voxel : cacheVoxels) {
        // The whole cache is walked because zombie blocks are not in voxelsAlive; they are broken
        // while visible, even when dead. Hidden cells outside the world have no HP and are passed
        // over.
        if (!voxel->IsDead() || (voxel->IsZombieVoxel() && voxel->IsVisible()))
            BreakVoxel(*voxel, origin);
    }
    for (const Base::Ref<ExtraVoxel>& topping : cacheExtraVoxels) {
        if (topping->IsVisible())
            topping->Death(origin);
    }
    currentWorldHP = 0;
}

void WorldManager::DestroyWorld() {
    WorldData& position = *WorldData::Instance();
    ClearCollectibleItems(true);
    ClearPendingHits();
    // Raised before the counters move, so that listeners get the numbers of the world that has
    // just ended.
    onWorldDestroyed.Raise(position.WorldCount(), position.TierCount(), isBoss, static_cast<int>(planetTimer));
    CancelRespawnBehaviour();

    // The next world follows from the change of the counters, which after a boss waits for its core to explode.
    if (isBoss)
        return worldCore->Explode(*currentBiome);
    const GameManager& game = *GameManager::Instance();
    // A special biome never skips a world, but the tier's chance below applies to it as well.
    if (!currentBiome->IsSpecialBiome())
        position.TrySkipWorld(game.WorldSkipChance());
    position.IncreaseWorldCount(false, game.TierSkipChance());
}

// ---- Worlds passed over

WorldStep WorldManager::GetNextWorldIndiceAndNumberOfTierPassed(int startWorldIndex, int worldsToSkip) {
    return StepWorlds(startWorldIndex, worldsToSkip, WorldsPerTier());
}

NewWorldSkipInfo WorldManager::ComputePotentialWorldSkipFromDamage(const Base::BigInteger& damage,
                                                                   int startingWorldIndex, int startingTier) {
    // The walk only needs each world's figures, so it is given a function that computes them and
    // no block is touched.
    return WalkWorlds(damage, startingWorldIndex, startingTier, WorldsPerTier(),
                      [](int tier, int world, bool worldIsBoss, bool useMinValues) {
                          return GenerateNewWorldInfo(tier, world, worldIsBoss, useMinValues);
                      });
}

NewWorldSkipInfo WorldManager::ComputePotentialWorldSkipFromDamageAtCurrentWorld(const Base::BigInteger& damage) {
    const WorldData& position = *WorldData::Instance();
    return ComputePotentialWorldSkipFromDamage(damage, position.WorldCount(), position.TierCount());
}

}  // namespace Game
