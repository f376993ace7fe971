/*
 * Checks, without a running game, how a world's hit points and gold are split over its blocks and
 * how surplus damage walks through the worlds that follow. The split must add up to the totals
 * exactly for big integers too. The walk is given a made-up world generator with round numbers, so
 * its results can be worked out by hand.
 */
#include "Game/World/WorldSkip.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;

TEST(GeneratedWorldInfo, BlocksAddUpToTheWorldExactly) {
    struct Case {
        const char* hp;
        int size;
        bool isBoss;
        int blocks;
    };
    // The cases are a plain remainder, fewer hit points than blocks, exactly one for each block,
    // and a number beyond 64 bits. A boss of size 6 has 6 * 6 * 6 - 2 * 2 * 2 = 208 blocks, as its
    // core is hollow.
    for (const Case& each : {Case{"100", 3, false, 27}, Case{"5", 3, false, 27}, Case{"208", 6, true, 208},
                             Case{"123456789012345678901234567890", 5, false, 125}}) {
        const auto hp = Base::BigInteger::Parse(each.hp);
        const GeneratedWorldInfo info(hp, hp * 3 + 1, each.isBoss, each.size);
        ASSERT_EQ(info.blocksCount, each.blocks);

        Base::BigInteger hpSum, goldSum;
        for (int index = 0; index < info.blocksCount; ++index) {
            hpSum += info.HPOfBlock(index);
            goldSum += info.GoldOfBlock(index);
        }
        EXPECT_EQ(hpSum, hp) << info.ToString();
        EXPECT_EQ(goldSum, hp * 3 + 1) << info.ToString();
    }
}

TEST(GeneratedWorldInfo, TheFirstBlocksTakeTheLowShare) {
    const GeneratedWorldInfo info(100, 5, false, 3);
    // 100 over 27 blocks is 3 with 19 left over, so the first 8 blocks have 3 and the last 19 have
    // 4: 24 + 76 = 100. The 5 gold go to the last 5 blocks in the same way.
    EXPECT_EQ(info.HPOfBlock(7), 3);
    EXPECT_EQ(info.HPOfBlock(8), 4);
    EXPECT_EQ(info.GoldOfBlock(21), 0);
    EXPECT_EQ(info.GoldOfBlock(22), 1);
}

// Ten worlds a tier. A boss has 1000 HP, and another world 100, or 40 at its smallest.
NewWorldSkipInfo Walk(int damage, int world, int tier) {
    return WalkWorlds(damage, world, tier, 10, [](int, int, bool isBoss, bool smallest) {
        if (isBoss)
            return GeneratedWorldInfo(1000, 0, true, 6);
        return smallest ? GeneratedWorldInfo(40, 0, false, 3) : GeneratedWorldInfo(100, 0, false, 4);
    });
}

TEST(WorldSkip, DamageThatDoesNotExceedTheFirstWorldGoesNowhere) {
    // The damage equals the world's 100 hit points, and a world is passed only by more than it
    // has.
    const NewWorldSkipInfo walk = Walk(100, 3, 2);
    EXPECT_THAT(walk.destroyedBatches, testing::IsEmpty());
    EXPECT_EQ(std::pair(walk.newTier, walk.newWorldIndex), std::pair(2, 3));
    EXPECT_EQ(walk.remainingDamage, 100);
}

TEST(WorldSkip, PassesOverABossIntoTheNextTier) {
    // 1130 - 100 for world 9 leaves 1030, and 1030 - 1000 for the boss leaves 30, too little even
    // for a smallest world of 40.
    const NewWorldSkipInfo walk = Walk(1130, 9, 4);
    EXPECT_THAT(walk.destroyedBatches,
                ElementsAre(DestroyedWorldBlocks{4, 0, 64, true, false}, DestroyedWorldBlocks{4, 0, 208, true, true}));
    EXPECT_EQ(std::tuple(walk.newTier, walk.newWorldIndex, walk.skippedTiers), std::tuple(5, 1, 1));
    EXPECT_EQ(walk.totalDestroyedBlocks, 272);
    EXPECT_EQ(walk.remainingDamage, 30);
}

TEST(WorldSkip, WhatCoversOnlyTheSmallestWorldPaysItsBlocksButNotAsAWorld) {
    // 150 - 100 leaves 50. That falls short of the usual 100 of world 2 but covers its smallest
    // form of 40, so its 27 blocks are listed, the walk moves on to world 3 and 10 remain.
    const NewWorldSkipInfo walk = Walk(150, 1, 1);
    EXPECT_THAT(walk.destroyedBatches,
                ElementsAre(DestroyedWorldBlocks{1, 0, 64, true, false}, DestroyedWorldBlocks{1, 0, 27, false, false}));
    EXPECT_EQ(walk.newWorldIndex, 3);
    EXPECT_EQ(walk.remainingDamage, 10);
}

}  // namespace
}  // namespace Game
