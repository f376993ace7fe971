/*
 * Checks how much gold and how many shards are paid, first as plain arithmetic and then in the
 * running game. The arithmetic cases fill an Earnings value with boosts and percentages and
 * compare its results, with no game started. The payment cases raise the events of destroyed
 * blocks and exploding cores, or skip a tier, and read the outcome from the player, the statistics
 * and the world position.
 */
#include "Game/Core/Earnings.h"

#include "Engine/Assets/Assets.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/WorldData.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

TEST(EarningsTest, ABlocksBonusesApplyInTheirOrder) {
    const Earnings rich{.isGoldBoosted = true,
                        .isOnGoldBiome = true,
                        .goldenBlockBonus = 50,
                        .gemstoneBonus = 50,
                        .gemstoneShardShare = 25,
                        .bossGoldBonus = 1,
                        .specialBiomeBonus = 10};
    // The gemstone value of 1 in the next line pays the same as none. A value of 3 adds 30 to
    // these 220, although the boost and the biome have multiplied the rest.
    EXPECT_EQ(rich.BlockGold({10}, false), 220);
    EXPECT_EQ(rich.BlockGold({10, 1}, false), 220);
    EXPECT_EQ(rich.BlockGold({10, 3}, false), 250) << "A gemstone multiplies the plain value only.";
    // The 250 from above with the golden bonus of 50 percent is 375, and the boss bonus of 1
    // percent makes 378.75, which is paid as 379.
    EXPECT_EQ(rich.BlockGold({10, 3, true}, true), 379);
    EXPECT_EQ(rich.BlockShards({10, 3}), 8);
    EXPECT_EQ(rich.BlockShards({10}), 0);
}

TEST(EarningsTest, ToppingsAndUnseenBlocks) {
    Earnings earnings{.isGoldBoosted = true,
                      .isOnGoldBiome = true,
                      .unseenGoldenBonus = 50,
                      .bossGoldBonus = 10,
                      .specialBiomeBonus = 1};
    // The topping share is still 0 here, so toppings pay nothing however high the other bonuses
    // are.
    EXPECT_EQ(earnings.ToppingGold(250), 0);
    earnings.toppingGoldShare = 1;
    EXPECT_EQ(earnings.ToppingGold(250), 62);
    EXPECT_EQ(earnings.UnseenBlockGold(100, 27, false), 9);
    EXPECT_EQ(earnings.UnseenBlockGold(100, 27, true), 10);
}

TEST(EarningsTest, Shards) {
    Earnings earnings{.tierShards = 100, .shardFactor = 3, .specialBiomeBonus = 10, .shardBonus = 10};
    // The result depends on where it is rounded: 5 percent of 100 with the 10 percent bonus is
    // 5.5, rounded to 6, and times 3 gives 18. Rounding at the end would start from 16.5.
    EXPECT_EQ(earnings.ShareOfTierShards(5), 18);
    earnings.isOnShardsBiome = true;
    EXPECT_EQ(earnings.ShareOfTierShards(5), 39);
    EXPECT_EQ(earnings.ShareOfTierShards(0), 0);
    // A whole world needs no rounding: 100 becomes 110 with the bonus, 242 with the biome's 2.2,
    // and 726 with the factor 3.
    EXPECT_EQ(earnings.ShardsBiomeWorld(), 726);
    EXPECT_EQ(Earnings{.specialBiomeBonus = 50}.WarpTiers(), 13);
}

using PaymentsTest = GameTest;

TEST_F(PaymentsTest, ABossThatAnOverkillPassedOverPaysItsOwnTier) {
    Hub().SetGoldBoostEnabled(true);
    Hub().SetDamageBoostEnabled(true);
    const DestroyedWorldBlocks boss{
        .tier = 20, .worldSize = 5, .destroyedBlocksAmount = 125, .worldDestroyed = true, .isBoss = true};
    WorldManager::onUndisplayedBlocksDestroyed.Raise(boss, 125, AttackHit::Origin::PowerUp);

    // The division comes first, so the remainder of a block's share is dropped before multiplying.
    // The 250 is 125 blocks, doubled.
    EXPECT_EQ(Player().Gold(), GameManager::GetOverallVoxelEarningsAtTier(20) / 125 * 250);
    EXPECT_EQ(Statistics().OverallGoldEarned(), Player().Gold());
    EXPECT_EQ(Player().Shards(), DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(20) * 2);
    EXPECT_EQ(Statistics().PowerUpsBlocksDestroyed(), 125);
    EXPECT_EQ(Statistics().PlanetsDestroyed(), 1);
}

TEST_F(PaymentsTest, AWarpBossPaysForTheTenTiersThatItLeaps) {
    WorldData& position = *WorldData::Instance();
    position.SetTierCount(30);
    // Puts the player on the last world of tier 30, where the boss stands.
    position.SetWorldCount(DesignData().GetWorldParametersData()->worldsPerTier);
    WorldCore& core = *Engine::Scene::FindFirst<WorldManager>()->Owner().GetInChildren<WorldCore>(true);
    WorldCore::onWorldCoreExplosion.Raise(core, 30, Engine::Assets::Load<Biome>("WarpZoneBiome"));

    EXPECT_EQ(position.TierCount(), 40);
    // Both ends count: tiers 30 to 39 are ten payments. Tier 30 was beaten rather than skipped, so
    // the statistics count nine.
    EXPECT_EQ(Player().Shards(), DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(30, 39));
    EXPECT_EQ(Statistics().TierSkippedInCurrentRun(), 9);
}

TEST_F(PaymentsTest, ASkippedTierPaysAndBecomesTheRecord) {
    WorldData::Instance()->TrySkipTier(100);
    EXPECT_EQ(Player().Shards(), DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(2));
    EXPECT_EQ(Statistics().HighestTierReached(), 2);
}

}  // namespace
}  // namespace Game
