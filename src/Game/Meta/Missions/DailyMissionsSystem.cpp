/*
 * Turns game events into daily counts. While the behaviour is enabled, its handlers drop the
 * events that do not matter and pass the rest to StatisticsData, which holds the numbers, so
 * nothing is stored here. OnEnable and OnDisable must name the same eight events.
 * GetCurrentDailyMissions is static and does not depend on the subscriptions.
 */
#include "Game/Meta/Missions/DailyMissionsSystem.h"

#include "Game/Data/PlayerStat.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Missions/DailyMission.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(DailyMissionsSystem)

std::vector<Base::Ref<DailyMission>> DailyMissionsSystem::GetCurrentDailyMissions() {
    // This is a copy, so removing the empty slots leaves the list in StatisticsData as it was.
    // Positions in the result need not match the stored slots.
    auto missions = StatisticsData::Instance()->CurrentDailyMissions();
    std::erase_if(missions, [](const auto& mission) { return !mission; });
    return missions;
}

void DailyMissionsSystem::OnEnable() {
    TerrainVoxel::onTerrainVoxelDeath.Add(this, &DailyMissionsSystem::OnTerrainVoxelDeath);
    WorldManager::onWorldDestroyed.Add(this, &DailyMissionsSystem::OnWorldDestroyed);
    WorldManager::onHit.Add(this, &DailyMissionsSystem::OnHit);
    PlayerStat::onPlayerStatUpgraded.Add(this, &DailyMissionsSystem::OnPlayerStatUpgraded);
    StatisticsData::onEggsCollectedAdded.Add(this, &DailyMissionsSystem::OnEggsCollectedAdded);
    // Ads of either type count alike, but one that closes with `rewarded` false adds nothing.
    AdsManager::onRewardedAdClosed.Add(this, [](AdsManager::AdType, bool rewarded) {
        if (rewarded)
            StatisticsData::Instance()->IncreaseDailyAdsWatched();
    });
    // A box that pays both its small and its big reward counts twice.
    GiftBox::onBaseRewardCollected.Add(this, &DailyMissionsSystem::OnGiftBoxRewardCollected);
    GiftBox::onBigRewardCollected.Add(this, &DailyMissionsSystem::OnGiftBoxRewardCollected);
}

// The events are static, so a listener left on one would still be called while this behaviour is
// disabled. Removing by owner also takes off the ad lambda, which has no name to remove it by.
void DailyMissionsSystem::OnDisable() {
    TerrainVoxel::onTerrainVoxelDeath.RemoveAll(this);
    WorldManager::onWorldDestroyed.RemoveAll(this);
    WorldManager::onHit.RemoveAll(this);
    PlayerStat::onPlayerStatUpgraded.RemoveAll(this);
    StatisticsData::onEggsCollectedAdded.RemoveAll(this);
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    GiftBox::onBaseRewardCollected.RemoveAll(this);
    GiftBox::onBigRewardCollected.RemoveAll(this);
}

void DailyMissionsSystem::OnTerrainVoxelDeath(const TerrainVoxel&, AttackHit::Origin origin) {
    // Pet and touch feed separate counters, and a block destroyed in another way counts for
    // neither.
    if (origin == AttackHit::Origin::Pet)
        StatisticsData::Instance()->IncreaseDailyBlocksDestroyedWithPet();
    else if (origin == AttackHit::Origin::Touch)
        StatisticsData::Instance()->IncreaseDailyBlocksDestroyed();
}

void DailyMissionsSystem::OnWorldDestroyed(int, int, bool isBoss, int) {
    if (isBoss)
        StatisticsData::Instance()->IncreaseDailyBossesDefeated();
}

void DailyMissionsSystem::OnHit(const AttackHit& hit) {
    if (hit.m_AttackDamage.IsCriticalHit())
        StatisticsData::Instance()->IncreaseDailyCriticalHits();
}

void DailyMissionsSystem::OnPlayerStatUpgraded(const PlayerStat&, int levelCount, bool isAuto, const std::string&) {
    // Levels are counted, not purchases: one manual upgrade of 10 levels adds 10.
    if (!isAuto)
        StatisticsData::Instance()->AddDailyUpgradesPurchased(levelCount);
}

void DailyMissionsSystem::OnGiftBoxRewardCollected(GiftBox&) {
    StatisticsData::Instance()->IncreaseDailyGiftBoxesOpened();
}

void DailyMissionsSystem::OnEggsCollectedAdded(int amount) {
    // StatisticsData owns this event and is called back from inside it, so AddDailyEggsCollected
    // must not raise onEggsCollectedAdded, or the two would call each other without end.
    StatisticsData::Instance()->AddDailyEggsCollected(amount);
}

}  // namespace Game
