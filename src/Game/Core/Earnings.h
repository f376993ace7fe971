#pragma once

#include "Base/BigInteger.h"

namespace Game {

// What blocks, worlds and bosses pay, under the circumstances that its fields describe.
// Every bonus is rounded up before the next, so their order matters.
struct Earnings {
    using BigInteger = Base::BigInteger;

    struct Block {
        BigInteger gold;
        int gemstoneMultiplier = 0;  // 0 for a plain block
        bool isGolden = false;
    };

    BigInteger BlockGold(const Block& block, bool isOnBoss) const;
    BigInteger BlockShards(const Block& block) const;
    BigInteger ToppingGold(const BigInteger& worldGold) const;
    // For each block of a world that an overkill passed over. No biome and no gemstone counts.
    BigInteger UnseenBlockGold(const BigInteger& worldGold, int blockCount, bool isOnBoss) const;

    // With the bonuses that every payment of shards gets.
    BigInteger Shards(const BigInteger& amount) const;
    BigInteger ShareOfTierShards(int percent) const;
    // For each world of a shards biome, and for its boss.
    BigInteger ShardsBiomeWorld() const;
    // Those that a warp leaps on top of the usual one.
    int WarpTiers() const;

    BigInteger tierShards;
    int shardFactor = 1;
    bool isGoldBoosted = false;
    bool isOnGoldBiome = false;
    bool isOnShardsBiome = false;

    // Percentages
    int goldenBlockBonus = 0;
    int unseenGoldenBonus = 0;  // while the golden touch runs
    int gemstoneBonus = 0;
    int gemstoneShardShare = 0;
    int bossGoldBonus = 0;
    int toppingGoldShare = 0;
    int specialBiomeBonus = 0;
    int shardBonus = 0;

private:
    BigInteger GemstoneExtra(const Block& block) const;
    BigInteger WithGoldBoost(const BigInteger& gold) const { return isGoldBoosted ? gold * 2 : gold; }
    BigInteger WithGoldBiome(const BigInteger& gold) const;
    BigInteger WithShardsBiome(const BigInteger& shards) const;
};

}  // namespace Game
