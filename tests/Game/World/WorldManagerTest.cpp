/*
 * Plays whole fights against a running WorldManager: a test puts the player at a tier and world,
 * sends hits, lets time run and then compares hit points, gold, deaths and the world reached.
 * Damage is taken off at once, while deaths, payment and the change of world follow over the next
 * frames, so the point at which a value is read matters as much as the value. The handlers that
 * the fixture subscribes count deaths for the whole test.
 */
#include "Game/World/WorldManager.h"

#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetEvents.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/World/Boss/RespawnGauge.h"
#include "Game/World/Voxels/ExtraVoxel.h"
#include "Game/World/Voxels/TerrainVoxel.h"

namespace Game {
namespace {

using Base::BigInteger;
using Origin = AttackHit::Origin;
using State = WorldManager::WorldState;

class WorldManagerTest : public GameTest {
protected:
    WorldManagerTest() {
        // The world must stand before a test body asks for its blocks.
        AwaitWorld();
        TerrainVoxel::onTerrainVoxelDeath.Add(&listener, [this] { ++blockDeaths; });
        WorldManager::onExtraVoxelDeath.Add(&listener, [this] { ++toppingDeaths; });
        WorldManager::onWorldDestroyed.Add(&listener, [this] { ++worldDeaths; });
    }

    static WorldManager& Planet() { return *WorldManager::Instance(); }
    static std::pair<int, int> TierAndWorld() {
        return {WorldData::Instance()->TierCount(), WorldData::Instance()->WorldCount()};
    }

    void AwaitWorld() {
        // The limit of 600 frames turns a world that never appears into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 600 && Planet().State() != State::WorldDisplayed; ++frame)
            RunFrames();
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        ASSERT_EQ(Planet().State(), State::WorldDisplayed);
        RunSeconds(0.6);
    }

    void GoToWorld(int world) {
        // Setting the count is enough to have the world built, even when the number stays the
        // same. One test relies on that to rebuild world 1 with other design data.
        WorldData::Instance()->SetWorldCount(world);
        AwaitWorld();
    }

    // From tier 12 on a boss regrows at the shipped data's quickest pace, a block in less than a second; the first
    // regrows nothing.
    void GoToAQuicklyRegrowingBoss() {
        // The tier is set first, so that the world built for the count that follows already
        // belongs to it.
        WorldData::Instance()->SetTierCount(12);
        GoToWorld(10);
    }

    static AttackHit HitOn(const TerrainVoxel& voxel, BigInteger damage, Origin origin = Origin::Touch) {
        return {{std::move(damage)}, voxel.Center(), origin};
    }
    // The damage is exactly what the block has left, so nothing carries on to its neighbours.
    static void Break(const TerrainVoxel& voxel) { Planet().HitVoxel(HitOn(voxel, voxel.HP())); }
    static void HitAll(BigInteger damage, bool goesOn) {
        Planet().HitAll({.m_AttackDamage = {std::move(damage)}, .m_Origin = Origin::PowerUp}, goesOn);
    }
    static BigInteger HPOfWorld(int tier, int world) {
        // The tenth world of a tier is its boss.
        return WorldManager::GenerateNewWorldInfo(tier, world, world == 10, true).hp;
    }
    // Summed from the blocks themselves and therefore independent of CurrentWorldHP(). The two can
    // differ when a block is struck for more than it has left.
    static BigInteger HPOfBlocks() {
        BigInteger sum;
        for (const auto& voxel : Planet().VoxelsAlive())
            sum += voxel->HP();
        return sum;
    }

    static void StartTimeTravel() {
        // The player's flag is set before the event is raised, so handlers that look at it find
        // the travel already on.
        PlayerData::Instance()->SetTimeTravel(true);
        GameManager::onTimeTravelStarted.Raise();
    }

    Base::Object listener;
    int blockDeaths = 0;
    int toppingDeaths = 0;
    int worldDeaths = 0;
};

TEST_F(WorldManagerTest, AHitCarriesOnThroughTheNearestBlocksAndPaysWhenTheyAreGone) {
    TerrainVoxel& corner = *Planet().VoxelAt({0, 5, 0});
    std::vector<TerrainVoxel*> damaged;
    int applied = 0;
    WorldManagerEvent::onPetAttackHitVoxel.Add(
        &listener, [&](const PetAttackHit&, TerrainVoxel& voxel) { damaged.push_back(&voxel); });
    WorldManager::onHitApplied.Add(&listener, [&] { ++applied; });

    // Two points more than the corner has, so that the surplus on the next block can be told
    // exactly.
    const BigInteger damage = corner.HP() + 2;
    PetEvents::onPetAttackHit.Raise({HitOn(corner, damage, Origin::Pet), 3});
    RunFrames();

    ASSERT_EQ(damaged.size(), 2u);
    const TerrainVoxel& next = *damaged[1];
    EXPECT_EQ(damaged[0], &corner);
    EXPECT_NEAR(glm::distance(next.Position(), corner.Position()), 1, 0.001);
    EXPECT_EQ(next.HP(), next.MaxHP() - 2);
    EXPECT_GT(next.Cracks(), 0);
    // One hit is reported once, however many blocks it runs through.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Planet().CurrentWorldHP(), Planet().WorldHP() - damage);
    EXPECT_EQ(Planet().VoxelsAliveCount(), 26);
    // The hit points and the count of living blocks have already changed, but gold comes only when
    // the block's death has played out.
    EXPECT_EQ(PlayerData::Instance()->Gold(), 0);

    RunSeconds(0.5);
    EXPECT_FALSE(corner.IsVisible());
    EXPECT_EQ(PlayerData::Instance()->Gold(), corner.Gold());
    EXPECT_EQ(corner.HitOrigin(), Origin::Pet);
    // The block to the right of the gap now has an open left side and is outlined there. Its own
    // right neighbour still stands, so that side has no outline.
    EXPECT_TRUE(Planet().VoxelAt({1, 5, 0})->Outlines()[TerrainVoxel::Left]);
    EXPECT_FALSE(Planet().VoxelAt({1, 5, 0})->Outlines()[TerrainVoxel::Right]);
}

TEST_F(WorldManagerTest, AHitAtTheEdgeOfAFaceDamagesThatBlockAndNoNeighbour) {
    const TerrainVoxel& middle = *Planet().VoxelAt({1, 5, 1});
    Planet().HitVoxel({{1}, middle.Position() + Base::Vec3(0.9f, 1, 0.9f)});
    // A single point cannot be shared out: had a neighbour taken it, this block would still be
    // whole.
    EXPECT_EQ(middle.HP(), middle.MaxHP() - 1);
}

TEST_F(WorldManagerTest, DeathsThatTheNextWorldCutsShortArePaidOnce) {
    const BigInteger gold = Planet().WorldGoldValue();
    const auto toppings =
        std::ranges::count_if(Planet().CacheExtraVoxels(), [](const auto& topping) { return topping->IsVisible(); });
    ASSERT_GT(toppings, 0);

    // The first death to end finds no block alive, and ends the world.
    Break(*Planet().VoxelsAlive().front());
    RunSeconds(0.15);
    // Comes while the first block is still dying, and takes the rest of the world's hit points.
    Planet().HitVoxel({{Planet().CurrentWorldHP()}});
    RunSeconds(2);

    EXPECT_EQ(TierAndWorld(), std::pair(1, 2));
    // The block that was dying when the world ended must be counted neither twice nor not at all,
    // so the deaths and the gold have to match exactly.
    EXPECT_EQ(std::tuple(blockDeaths, toppingDeaths, worldDeaths), std::tuple(27, toppings, 1));
    EXPECT_EQ(PlayerData::Instance()->Gold(), gold);
}

TEST_F(WorldManagerTest, BlocksWithoutHitPointsFallWithTheirWorldAndPay) {
    // The modifier brings the world below one hit point per block. With 20, say, 7 blocks would
    // have none and 20 would have one each.
    DesignData().GetGameProgression()->worldHPModifier = {0.02f};
    GoToWorld(1);
    // Blocks with no hit points do not count as alive, and the others have exactly one, so the two
    // numbers agree.
    ASSERT_EQ(Planet().VoxelsAliveCount(), Planet().WorldHP());
    ASSERT_LT(Planet().VoxelsAliveCount(), 27);
    const BigInteger gold = Planet().WorldGoldValue();

    Planet().HitVoxel({{Planet().WorldHP()}});
    RunSeconds(2);
    // Blocks that were never counted alive must die and pay too, or part of the world's gold would
    // be lost.
    EXPECT_EQ(blockDeaths, 27);
    EXPECT_EQ(PlayerData::Instance()->Gold(), gold);
}

TEST_F(WorldManagerTest, AHitOnAllIsSharedWithTheRemainderGoingToTheFirstBlocks) {
    // 30 over 27 blocks is 1 each with 3 left over: the first three lose 2 and the other 24 lose
    // 1, 6 + 24 = 30.
    HitAll(27 + 3, false);
    const WorldManager::Voxels& alive = Planet().VoxelsAlive();
    EXPECT_EQ(alive[2]->HP(), alive[2]->MaxHP() - 2);
    EXPECT_EQ(alive[3]->HP(), alive[3]->MaxHP() - 1);
    EXPECT_EQ(Planet().CurrentWorldHP(), Planet().WorldHP() - 30);
    EXPECT_EQ(HPOfBlocks(), Planet().CurrentWorldHP());
}

TEST_F(WorldManagerTest, BlocksThatOutlastTheWorldsHitPointsBreak) {
    const BigInteger gold = Planet().WorldGoldValue();
    const TerrainVoxel& weak = *Planet().VoxelsAlive().front();
    // Leaves the block a single hit point, so that its share of 2 in the next hit is one more than
    // it can take.
    Planet().HitVoxel(HitOn(weak, weak.HP() - 1));
    HitAll(27 * 2, false);
    // The world lost the full 54 but the blocks only 53, so the blocks now hold one more than the
    // world does.
    ASSERT_GT(HPOfBlocks(), Planet().CurrentWorldHP());

    Planet().HitVoxel({{Planet().CurrentWorldHP()}});
    RunSeconds(2);
    // At zero world hit points the world must end although a block still has some, and that block
    // pays like the rest.
    EXPECT_EQ(TierAndWorld(), std::pair(1, 2));
    EXPECT_EQ(PlayerData::Instance()->Gold(), gold);
}

TEST_F(WorldManagerTest, AnOverkillPassesOverWorldsAndLandsOnTheNext) {
    const BigInteger damage = HPOfWorld(1, 1) + HPOfWorld(1, 2) + HPOfWorld(1, 3) + 7;
    // The walk from where the player stands foretells where the hit lands.
    const NewWorldSkipInfo walk = WorldManager::ComputePotentialWorldSkipFromDamageAtCurrentWorld(damage);
    EXPECT_EQ(std::tuple(walk.newTier, walk.newWorldIndex, walk.remainingDamage), std::tuple(1, 4, BigInteger(7)));
    HitAll(damage, true);
    RunSeconds(3);
    EXPECT_EQ(TierAndWorld(), std::pair(1, 4));
    // Three worlds are used up to the last point, and the fourth takes just the 7 that remain.
    EXPECT_EQ(Planet().CurrentWorldHP(), Planet().WorldHP() - 7);
    EXPECT_EQ(StatisticsData::Instance()->PlanetsDestroyed(), 3);
}

TEST_F(WorldManagerTest, ASecondHitOnAllLetsTheKillUnderWayComplete) {
    HitAll(Planet().WorldHP() + 1, true);
    RunFrames(2);
    // Arrives while the first world is still falling. It must neither end that world a second time
    // nor be lost.
    HitAll(7, true);
    RunSeconds(3);
    EXPECT_EQ(std::pair(worldDeaths, TierAndWorld().second), std::pair(1, 2));
    // The new world loses the 7 of the second hit. The one point left over from the first is not
    // added to it.
    EXPECT_EQ(Planet().CurrentWorldHP(), Planet().WorldHP() - 7);

    // Shows that nothing of the interrupted kill lingers: the next world can be ended in the usual
    // way.
    Planet().HitVoxel({{Planet().CurrentWorldHP()}});
    RunSeconds(2);
    EXPECT_EQ(TierAndWorld(), std::pair(1, 3));
}

TEST_F(WorldManagerTest, ATimeTravelThatStartsDuringAnOverkillStillHidesTheWorld) {
    int hidden = 0;
    WorldManager::onWorldHiddenForTimeTravel.Add(&listener, [&] { ++hidden; });
    // Enough damage to be still on its way through the worlds when the time travel starts.
    HitAll(Planet().WorldHP() * 5, true);
    RunFrames(2);
    StartTimeTravel();
    RunSeconds(4);
    EXPECT_EQ(Planet().State(), State::TimeTraveling);
    EXPECT_EQ(hidden, 1);
    // The worlds that the overkill would have passed are not credited to the player.
    EXPECT_EQ(TierAndWorld(), std::pair(1, 1));
}

TEST_F(WorldManagerTest, TheGoldenTouchGildsAtOnceAndANewWorldAfterAMoment) {
    GameManager::Instance()->ActivateINeedARaiseBoost();
    // Asks for the front block anew at every call, since the blocks change when a world is
    // created.
    const auto gilded = [] { return Planet().VoxelsAlive().front()->GoldenBoostedDisplay(); };
    EXPECT_TRUE(gilded());

    Planet().CreateWorld(-1);
    RunSeconds(0.2);
    EXPECT_TRUE(Planet().VoxelsAlive().front()->IsGoldenBoostedBlock());
    // The block is already marked as golden but does not look it yet: the mark and the display are
    // separate.
    EXPECT_FALSE(gilded());
    RunSeconds(0.5);
    GameManager::Instance()->DeactivateINeedARaiseBoost();
    // Still gilded straight after the boost ends, with no frame run since.
    EXPECT_TRUE(gilded());
}

TEST_F(WorldManagerTest, ABossIsHollowAndRegrowsItsOldestBlockWithItsTopping) {
    GoToAQuicklyRegrowingBoss();
    ASSERT_EQ(Planet().VoxelsAliveCount(), 208);
    // This cell lies in the hollow core, the 2 * 2 * 2 cells that a boss lacks.
    EXPECT_FALSE(Planet().VoxelAt({2, 3, 2})->IsVisible());
    const ExtraVoxel& topping =
        **std::ranges::find_if(Planet().CacheExtraVoxels(), [](const auto& each) { return each->IsVisible(); });
    // A topping stands on the block one below it, and breaking that block takes the topping along,
    // which is why both counts are 1 further down.
    const TerrainVoxel& ground = *Planet().VoxelAt(topping.WorldPos() - Base::Vec3Int(0, 1, 0));

    Break(ground);
    EXPECT_LT(Planet().CurrentWorldHP(), Planet().WorldHP());
    RunSeconds(5);
    EXPECT_EQ(std::pair(blockDeaths, toppingDeaths), std::pair(1, 1));
    EXPECT_TRUE(ground.IsVisible() && topping.IsVisible());
    EXPECT_EQ(Planet().VoxelsAliveCount(), 208);
    // Whatever the pet's shots have taken meanwhile, the block came back whole.
    EXPECT_EQ(Planet().CurrentWorldHP(), HPOfBlocks());
}

TEST_F(WorldManagerTest, AStunHoldsRegrowthBackUntilItEnds) {
    GoToAQuicklyRegrowingBoss();
    const TerrainVoxel& block = *Planet().VoxelsAlive().front();
    // Raised before the block breaks, so that no regrowth can begin first. Without the stun, 3
    // seconds would be plenty at this tier.
    RespawnGauge::onStunStarted.Raise();
    Break(block);
    RunSeconds(3);
    EXPECT_FALSE(block.IsVisible());
    // The broken block has left the list, so this is another one, still standing: the stun quiets
    // the whole boss.
    EXPECT_FALSE(Planet().VoxelsAlive().front()->HasNoise());

    RespawnGauge::onStunEnded.Raise();
    RunSeconds(3);
    EXPECT_TRUE(block.IsVisible() && block.HasNoise());
}

TEST_F(WorldManagerTest, AnOverkillOnABossLetsItsCorePayOnceAndGoesOnFromTheNextTier) {
    GoToWorld(10);
    // Covers the boss of tier 1 and the first world of tier 2, with 7 left for the second world.
    HitAll(Planet().WorldHP() + HPOfWorld(2, 1) + 7, true);
    RunSeconds(5);
    // Equality with one tier's earnings rules out a second payment while the hit goes on.
    EXPECT_EQ(PlayerData::Instance()->Shards(), DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(1));
    EXPECT_EQ(TierAndWorld(), std::pair(2, 2));
    EXPECT_EQ(Planet().CurrentWorldHP(), Planet().WorldHP() - 7);
}

TEST_F(WorldManagerTest, TheTutorialEggTakesItsCornerAndIsCollectedWithTheBlockUnderIt) {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    // State, tier and world all have to be in place before the world is built, as the egg gets its
    // place then.
    PlayerData::Instance()->SetFTUEState(static_cast<int>(FTUEState::FindEgg));
    WorldData::Instance()->SetTierCount(parameters.firstEggTier);
    GoToWorld(parameters.firstEggWorld);
    const int x = Planet().CurrentWorldSize() - 1;
    ASSERT_TRUE(Planet().GetCollectibleItemAtPosition({x, 0}));
    // The egg and a topping would share the same spot, so the topping gives way.
    EXPECT_FALSE(Planet().ExtraVoxelAt(x, 0).IsVisible());

    Break(*Planet().VoxelAt({x, 5, 0}));
    RunSeconds(0.5);
    EXPECT_TRUE(WorldManager::CollectingCollectible());
    // The pet is unlocked while the collecting is still under way, not at its end.
    EXPECT_EQ(PetsList::Instance()->PetsUnlockedCount(), 1);
    RunSeconds(3);
    EXPECT_FALSE(WorldManager::CollectingCollectible());
    EXPECT_FALSE(Planet().GetCollectibleItemAtPosition({x, 0}));
}

}  // namespace
}  // namespace Game
