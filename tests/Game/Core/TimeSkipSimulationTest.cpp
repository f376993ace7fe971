#include "Game/Core/TimeSkip/TimeSkipSimulation.h"

#include <gtest/gtest.h>

namespace Game::TimeSkipSimulation {
namespace {

using Base::BigInteger;

// Worlds of 1000 HP and 5 blocks, bosses of 5000 HP; a world pays 10 gold a tier, a boss 7 shards a tier.
class FixedWorlds final : public Worlds {
public:
    World Generate(int /*tier*/, int /*world*/, int size, bool isBoss) override {
        generated.push_back(size);
        return {isBoss ? bossHP : BigInteger(1000), isBoss ? 200 : 5};
    }
    BigInteger WorldGold(int tier) override { return 10 * tier; }
    BigInteger BossShards(int tier) override { return 7 * tier; }
    BigInteger GaugeHP(const BigInteger& hp, int /*tier*/) override { return hp / 10; }
    BigInteger GaugeRefill(const BigInteger& /*hp*/, int /*tier*/) override { return refill; }
    int DrawWorldSize(int min, int /*max*/) override { return min; }

    BigInteger bossHP = 5000;
    BigInteger refill = 0;
    std::vector<int> generated;
};

Rules Basic(int64_t seconds, int dps) {
    return {.elapsedSeconds = seconds,
            .dps = dps,
            .tier = 3,
            .world = 1,
            .worldsPerTier = 10,
            .bossSize = 6,
            .bossStunSeconds = 5,
            .bossHPPercentageToStun = 80};
}

TEST(TimeSkipSimulationTest, NoDamageLeavesThePlayerWhereTheyStand) {
    FixedWorlds worlds;
    Rules rules = Basic(3600, 0);
    rules.world = 4;
    const Result result = Walk(rules, worlds);
    EXPECT_EQ(result.reachedTier, 3);
    EXPECT_EQ(result.newWorldIndex, 4);
    EXPECT_EQ(result.worldsPassed, 0);
    EXPECT_EQ(result.goldEarned, 0);
    EXPECT_EQ(result.blocksDestroyed, 0);
    EXPECT_TRUE(worlds.generated.empty());
}

TEST(TimeSkipSimulationTest, LandsOnTheLastCompletedWorldAndPaysThePartOfTheNext) {
    // 100 DPS: each world takes 10 s and 2 s between. Worlds 3 and 4 take 24 s; world 5 would end at 34.
    FixedWorlds worlds;
    Rules rules = Basic(30, 100);
    rules.world = 3;
    const Result result = Walk(rules, worlds);
    EXPECT_EQ(result.worldsPassed, 2);
    EXPECT_EQ(result.newWorldIndex, 4);
    EXPECT_EQ(result.reachedTier, 3);
    // The 6 s left do 600 damage, at the boss's size (208 blocks) on world 4's 1000 HP: ceil(18) gold, ceil(124.8)
    EXPECT_EQ(result.goldEarned, 2 * 30 + 18);
    EXPECT_EQ(result.blocksDestroyed, 2 * 5 + 125);
}

TEST(TimeSkipSimulationTest, BossesAreBeatenOnlyWhenEveryCheckPasses) {
    struct Case {
        const char* what;
        int stunSeconds;
        int dps;
        int refill;
        int64_t seconds;
        int reachedTier, newWorldIndex, worldsPassed;
        int shards;
    };
    // At 1000 DPS a world takes 1 s and 2 s after it: nine take 27 s. The boss takes 5 s more, and 4 s after it.
    const Case cases[] = {
        {"beaten", 5, 1000, 0, 36, 4, 1, 10, 21},
        {"a stun under one second stops at the boss", 0, 1000, 0, 3600, 3, 10, 9, 0},
        {"too weak to take the stun share in one stun", 5, 700, 0, 3600, 3, 10, 9, 0},
        {"the gauge refills as fast as the pets hit", 5, 1000, 1000, 3600, 3, 10, 9, 0},
        {"not enough time left for the boss", 5, 1000, 0, 31, 3, 10, 9, 0},
        {"two tiers in a row", 5, 1000, 0, 72, 5, 1, 20, 21 + 28},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        FixedWorlds worlds;
        worlds.refill = each.refill;
        Rules rules = Basic(each.seconds, each.dps);
        rules.bossStunSeconds = each.stunSeconds;
        const Result result = Walk(rules, worlds);
        EXPECT_EQ(result.reachedTier, each.reachedTier);
        EXPECT_EQ(result.newWorldIndex, each.newWorldIndex);
        EXPECT_EQ(result.worldsPassed, each.worldsPassed);
        EXPECT_EQ(result.shardsEarned, each.shards);
    }
}

TEST(TimeSkipSimulationTest, AStopAtTheBossPaysTheRestAtTheBossRate) {
    FixedWorlds worlds;
    Rules rules = Basic(1000, 10);
    rules.world = 10;
    rules.bossStunSeconds = 0;
    rules.bossGoldExtraPercent = 50;
    const Result result = Walk(rules, worlds);
    EXPECT_EQ(result.newWorldIndex, 10);
    EXPECT_EQ(result.worldsPassed, 0);
    // 10000 damage on a boss of 5000 HP: two bosses' worth of gold, raised by half, and of blocks.
    EXPECT_EQ(result.goldEarned, 90);
    EXPECT_EQ(result.blocksDestroyed, 416);
}

TEST(TimeSkipSimulationTest, TheBossBonusAndTheMultiplierApplyToTheGold) {
    FixedWorlds worlds;
    Rules rules = Basic(36, 1000);
    rules.bossGoldExtraPercent = 50;
    rules.goldsMultiplier = 200;
    const Result result = Walk(rules, worlds);
    ASSERT_EQ(result.reachedTier, 4);
    // Nine worlds of 30, the boss 45, and no time left for a partial world.
    EXPECT_EQ(result.goldEarned, (9 * 30 + 45) * 2);
}

TEST(TimeSkipSimulationTest, EggsBiomeWorldsGiveAnEggEachAndTheOthersTheirChance) {
    struct Case {
        int worlds, onBiome;
        float chance, multiplier;
        int eggs;
    };
    const Case cases[] = {
        {20, 5, 10, 100, 7},     // 1.5 rounds to 2
        {20, 0, 12.5f, 100, 2},  // 2.5 rounds to even
        {20, 5, 10, 50, 4},      // 3.5 rounds to even
        {0, 0, 50, 100, 0},
    };
    for (const Case& each : cases)
        EXPECT_EQ(EggCount(each.worlds, each.onBiome, each.chance, each.multiplier), each.eggs)
            << each.worlds << " worlds, " << each.onBiome << " on the eggs biome";

    // Only the tier the player starts in keeps its biome.
    FixedWorlds worlds;
    Rules rules = Basic(72, 1000);
    rules.startsOnEggsBiome = true;
    rules.eggProbabilityPercent = 0;
    EXPECT_EQ(Walk(rules, worlds).eggDraws, 10);
}

}  // namespace
}  // namespace Game::TimeSkipSimulation
