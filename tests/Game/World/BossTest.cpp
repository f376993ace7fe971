/*
 * Follows a boss fight from the first hits through shield, stun and regrowth to the final
 * explosion. The fixture brings up a boss at a tier where blocks regrow fast, and its handlers
 * count stuns, bumps and shatters. Tests then alternate hits with stretches of game time and
 * compare the counters with the state of the world.
 */
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/World/Boss/BossShield.h"
#include "Game/World/Boss/RespawnGauge.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

// From this tier on a boss regrows at the shipped data's quickest pace, a block in less than a second; the first
// regrows nothing.
constexpr int kQuickRegrowthTier = 12;

// On a boss that regrows quickly, a moment after it has been displayed.
class BossTest : public GameTest {
protected:
    BossTest() {
        WorldData::Instance()->SetTierCount(kQuickRegrowthTier);
        WorldData::Instance()->SetWorldCount(10);
        // The boss takes some frames to appear. The limit of 120 ends the wait if it never does,
        // and the check below then reports it.
        for (int frame = 0; frame < 120 && !IsBossDisplayed(); ++frame)
            RunFrames();
        EXPECT_TRUE(IsBossDisplayed());
        RespawnGauge::onStunStarted.Add(&counter, [this] { ++stunsStarted; });
        RespawnGauge::onStunEnded.Add(&counter, [this] { ++stunsEnded; });
        BossShield::onHit.Add(&counter, [this] { ++bumps; });
        BossShield::onShatter.Add(&counter, [this] { ++shatters; });
    }

    static WorldManager& Planet() { return *WorldManager::Instance(); }
    static bool IsBossDisplayed() {
        return Planet().IsBoss() && Planet().State() == WorldManager::WorldState::WorldDisplayed;
    }
    // In percent of the boss's HP. The gauge holds 12.
    static void Hit(int percent) {
        // The multiplication comes before the division, so that a small percentage is not lost to
        // whole-number rounding. A hit of 20 overfills the gauge and stuns, while two hits of 2
        // make 4 and do not.
        Planet().HitVoxel({{Planet().WorldHP() * percent / 100}, Planet().VoxelsAlive().front()->Position()});
    }

    Base::Object counter;
    int stunsStarted = 0;
    int stunsEnded = 0;
    int bumps = 0;
    int shatters = 0;
};

TEST_F(BossTest, TheShieldBumpsOnlyOnceItHasGrown) {
    Hit(2);
    RunSeconds(1);
    EXPECT_EQ(bumps, 0);
    // The first hit came before the shield had grown. By now a second has passed, so the same hit
    // meets it.
    Hit(2);
    RunSeconds(1);
    EXPECT_GT(bumps, 0);
    EXPECT_EQ(stunsStarted, 0);
}

TEST_F(BossTest, NothingDrainsOrRegrowsDuringAStun) {
    Hit(20);
    RunSeconds(1);
    Hit(20);
    // Counted after the second hit, so that blocks it destroyed are not taken for a change during
    // the stun.
    const int blocks = Planet().VoxelsAliveCount();
    // With the second already run, this stops 0.1 s before the stun is due to end. The 3 s further
    // down carry the fight well past that point.
    RunSeconds(GameManager::Instance()->BossStunTime() - 1.1);
    EXPECT_EQ(Planet().VoxelsAliveCount(), blocks);
    EXPECT_EQ(std::pair(stunsStarted, stunsEnded), std::pair(1, 0));

    RunSeconds(3);
    EXPECT_GT(Planet().VoxelsAliveCount(), blocks);
    EXPECT_EQ(std::pair(stunsStarted, stunsEnded), std::pair(1, 1));
}

TEST_F(BossTest, ABossThatDiesStunnedNeverWakes) {
    Hit(20);
    RunSeconds(1);
    Hit(100);
    RunSeconds(8);
    EXPECT_EQ(WorldData::Instance()->TierCount(), kQuickRegrowthTier + 1);
    // The 8 s outlast the death and the move to the next tier, and still no end of the stun may be
    // reported.
    EXPECT_EQ(stunsEnded, 0);
    EXPECT_EQ(shatters, 1);
}

TEST_F(BossTest, ATimeTravelEndsTheExplosionAndItPaysOnce) {
    std::vector<int> tiers;
    WorldCore::onWorldCoreExplosion.Add(&counter, [&](WorldCore&, int tier, Biome&) { tiers.push_back(tier); });
    Hit(100);
    RunSeconds(1.5);
    ASSERT_TRUE(tiers.empty());

    PlayerData::Instance()->SetTimeTravel(true);
    GameManager::onTimeTravelStarted.Raise();
    // No frame has run since the time travel began, so the shards must be paid by the event
    // itself. The 4 s that follow would reveal a second payment.
    EXPECT_GT(PlayerData::Instance()->Shards(), 0);
    RunSeconds(4);
    EXPECT_EQ(tiers, std::vector{kQuickRegrowthTier});
    EXPECT_EQ(Planet().State(), WorldManager::WorldState::TimeTraveling);
}

}  // namespace
}  // namespace Game
