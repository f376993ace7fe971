#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/World/AttackHit.h"

namespace Game {

class DailyMission;
class GiftBox;
class PlayerStat;
class TerrainVoxel;

// Feeds the daily counters of StatisticsData from what happens in the game, while it is enabled.
class DailyMissionsSystem : public Engine::Behaviour {
public:
    // Without the empty slots.
    static std::vector<Base::Ref<DailyMission>> GetCurrentDailyMissions();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnTerrainVoxelDeath(const TerrainVoxel& voxel, AttackHit::Origin origin);
    void OnWorldDestroyed(int world, int tier, bool isBoss, int seconds);
    void OnHit(const AttackHit& hit);
    void OnPlayerStatUpgraded(const PlayerStat& stat, int levelCount, bool isAuto, const std::string& source);
    void OnEggsCollectedAdded(int amount);
    void OnGiftBoxRewardCollected(GiftBox& box);

    DESCRIBE(DailyMissionsSystem, Engine::Behaviour)
};

}  // namespace Game
