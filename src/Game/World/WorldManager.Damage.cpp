#include "Game/World/WorldManager.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

#include <ranges>

namespace Game {

using Base::BigInteger;
using Base::Ref;

namespace {

// From a block's middle, so that the nearest to a point on a face is the block that was touched.
auto SquaredDistanceTo(Base::Vec3 point) {
    return [point](const Ref<TerrainVoxel>& voxel) {
        const Base::Vec3 offset = voxel->View().Position() - point;
        return glm::dot(offset, offset);
    };
}

// What a broken block adds to the hit that broke it.
BigInteger GemstoneDamage(TerrainVoxel& voxel) {
    GameManager& game = *GameManager::Instance();
    const int percent = game.GemstoneValuePercentBecomesDamages();
    if (percent < 1 || !voxel.IsGemstoneBlock())
        return 0;
    return Hollowpine::RationalCeil(game.GetTotalGoldEarningsFromVoxel(voxel), percent, 100);
}

bool IsTimeTravel() {
    return PlayerData::Instance()->IsTimeTravel();
}

}  // namespace

// ---- Aimed hits

void WorldManager::GetAliveVoxelsByDistance(Base::Vec3 point, Voxels& list) const {
    // Each block's distance is found once, rather than in every comparison, where finding the blocks' places in the
    // world was most of a hit. The comparisons are the same, and so is the order, ties included.
    const auto distanceTo = SquaredDistanceTo(point);
    std::vector<std::pair<float, const Ref<TerrainVoxel>*>> keyed;
    keyed.reserve(voxelsAlive.size());
    for (const Ref<TerrainVoxel>& voxel : voxelsAlive)
        keyed.emplace_back(distanceTo(voxel), &voxel);
    std::ranges::sort(keyed, {}, &std::pair<float, const Ref<TerrainVoxel>*>::first);
    list.clear();
    for (const auto& [distance, voxel] : keyed)
        list.push_back(*voxel);
}

Ref<TerrainVoxel> WorldManager::GetClosestAliveVoxelFromPosition(Base::Vec3 point) const {
    if (voxelsAlive.empty())
        return {};
    return *std::ranges::min_element(voxelsAlive, {}, SquaredDistanceTo(point));
}

void WorldManager::HitVoxel(const AttackHit& hit, Voxels* outVoxelsHit) {
    if (outVoxelsHit)
        outVoxelsHit->clear();
    Voxels& nearestFirst = m_CachedAliveVoxelsByDistanceList;
    GetAliveVoxelsByDistance(hit.m_HitPosition, nearestFirst);

    BigInteger remaining = hit.m_AttackDamage.m_Damage;
    for (const Ref<TerrainVoxel>& voxel : nearestFirst) {
        const BigInteger hp = voxel->HP();
        if (hp.IsZero())
            continue;
        voxel->TakeDamage(remaining, hit.m_Origin);
        remaining = remaining < hp ? 0 : remaining - hp + GemstoneDamage(*voxel);

        if (outVoxelsHit)
            outVoxelsHit->push_back(voxel);
        onVoxelHit.Raise(*voxel, hit, voxel->FaceNormalToward(hit.m_HitPosition));
        if (voxel == nearestFirst.front())
            onHitApplied.Raise(*voxel, hit);
        if (remaining <= 0)
            break;
    }
    LowerWorldHP(hit);
    onHit.Raise(hit);
}

void WorldManager::LowerWorldHP(const AttackHit& hit) {
    currentWorldHP = BigInteger::Max(currentWorldHP - hit.m_AttackDamage.m_Damage, 0);
    if (CurrentWorldIsAlive())
        return;
    // A hit on all blocks wastes some of its damage, so they can outlast the world's HP, when nothing more hits them.
    for (const Ref<TerrainVoxel>& voxel : Voxels(voxelsAlive))
        BreakVoxel(*voxel, hit.m_Origin);
}

void WorldManager::OnPetAttackHit(const PetAttackHit& hit) {
    if (state == WorldState::WorldDisplayed)
        m_PendingPetAttackHits.push_back(hit);
}

void WorldManager::ResolvePendingPetAttackHits() {
    // By index, and the hit goes by value: listeners may add hits.
    for (size_t index = 0; index < m_PendingPetAttackHits.size() && CurrentWorldIsAlive(); ++index)
        PetHitVoxel(m_PendingPetAttackHits[index]);
    m_PendingPetAttackHits.clear();
}

void WorldManager::PetHitVoxel(PetAttackHit hit) {
    HitVoxel(hit.m_AttackHit, &m_CachedVoxelsHitByPetList);
    for (const Ref<TerrainVoxel>& voxel : m_CachedVoxelsHitByPetList)
        WorldManagerEvent::onPetAttackHitVoxel.Raise(hit, *voxel);
}

void WorldManager::ClearPendingHits() {
    m_PendingVoxelTouchHits.clear();
    m_PendingPetAttackHits.clear();
}

// ---- Hits on all blocks

void WorldManager::HitAll(const AttackHit& hit, bool damageMultiplePlanets) {
    Hollowpine::StopAndStartCoroutine(this, hitAll, CoHitAll(hit, damageMultiplePlanets));
}

Engine::Routine WorldManager::CoHitAll(AttackHit hit, bool damageMultiplePlanets) {
    if (voxelsAlive.empty() && !damageMultiplePlanets)
        co_return;
    co_await AwaitWorld();
    if (state != WorldState::WorldDisplayed)
        co_return;

    BigInteger remaining = hit.m_AttackDamage.m_Damage;
    if (damageMultiplePlanets && remaining > currentWorldHP) {
        co_await CarryOverkill(&remaining, hit.m_Origin);
        if (IsTimeTravel())
            co_return;
    }
    DamageAllAliveVoxels({{remaining}, hit.m_HitPosition, hit.m_Origin});
    onHit.Raise(hit);
}

// Kills the world, spends `remaining` on those that follow, and waits for the one where that ends.
Engine::Routine WorldManager::CarryOverkill(BigInteger* remaining, AttackHit::Origin origin) {
    WorldData& position = *WorldData::Instance();
    const int blocksCount = _worldInfo.blocksCount;
    const bool wasBoss = isBoss;
    int world = GetNextWorldIndiceAndNumberOfTierPassed(position.WorldCount(), 1).worldIndex;
    int tier = position.TierCount();
    *remaining -= currentWorldHP;

    // In a routine of its own, so that it completes even when another hit on all takes the place of this one.
    co_await StartRoutine(CoKillWorld(origin));
    if (wasBoss) {
        // The core pays the shards and moves the counters on, perhaps by a warp.
        co_await Until([this] { return state != WorldState::DestroyingBoss || IsTimeTravel(); });
        world = position.WorldCount();
        tier = position.TierCount();
    }
    if (IsTimeTravel())
        co_return;

    const NewWorldSkipInfo skip = ComputePotentialWorldSkipFromDamage(*remaining, world, tier);
    for (const DestroyedWorldBlocks& batch : skip.destroyedBatches)
        onUndisplayedBlocksDestroyed.Raise(batch, blocksCount, origin);
    position.SetWorldCount(skip.newWorldIndex);
    position.SetTierCount(skip.newTier);
    *remaining = skip.remainingDamage;
    CreateWorld(-1);
    co_await AwaitWorld();
}

// Gives up when a time travel starts.
Engine::Routine WorldManager::AwaitWorld() {
    co_await Until([this] { return state == WorldState::WorldDisplayed || IsTimeTravel(); });
}

void WorldManager::DamageAllAliveVoxels(const AttackHit& hit) {
    const BigInteger& damage = hit.m_AttackDamage.m_Damage;
    if (damage <= 0 || voxelsAlive.empty())
        return;

    const Voxels targets = voxelsAlive;
    const BigInteger share = damage / targets.size();
    if (share > 0) {
        for (const Ref<TerrainVoxel>& voxel : targets | std::views::reverse) {
            const AttackHit part{{share}, voxel->Center(), hit.m_Origin};
            voxel->TakeDamage(share, hit.m_Origin);
            onVoxelHit.Raise(*voxel, part, voxel->FaceNormalToward(part.m_HitPosition));
            onHitApplied.Raise(*voxel, part);
        }
    }

    // The remainder goes one to a block, unless too few have survived their share.
    const int remainder = (damage % targets.size()).ToInt32();
    if (remainder < VoxelsAliveCount()) {
        for (const Ref<TerrainVoxel>& voxel : Voxels(voxelsAlive.begin(), voxelsAlive.begin() + remainder))
            voxel->TakeDamage(1, hit.m_Origin);
    }
    LowerWorldHP(hit);
}

}  // namespace Game
