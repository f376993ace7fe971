/*
 * Stacks the boosts, biome factors and percentages on a base amount of gold or shards. Each public
 * method picks its own steps and order, and passes shards through one last bonus and factor. It
 * reads nothing but its fields and arguments, so whoever fills the struct decides the
 * circumstances.
 */
#include "Game/Core/Earnings.h"

#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game {

using Base::BigInteger;

namespace {

constexpr int kGoldBiomeFactor = 10;
constexpr int kShardsBiomeFactor = 2;
constexpr int kWarpTiers = 9;

BigInteger Raised(const BigInteger& value, int percent) {
    return percent > 0 ? Hollowpine::PlusPercent(value, percent) : value;
}

// Rounds up, so a small share still pays: 1 percent of 30 is 1.
BigInteger Share(const BigInteger& value, int percent) {
    return percent > 0 ? Hollowpine::RationalCeil(value, percent, 100) : BigInteger(0);
}

}  // namespace

// The gemstone's extra comes from the raw gold and gets neither boost nor biome. With 10 gold, the
// boost, a gold biome and a multiplier of 3, that is 200 + 20; a golden bonus of 50 makes 330.
BigInteger Earnings::BlockGold(const Block& block, bool isOnBoss) const {
    BigInteger gold = WithGoldBiome(WithGoldBoost(block.gold)) + GemstoneExtra(block);
    if (block.isGolden)
        gold = Raised(gold, goldenBlockBonus);
    return isOnBoss ? Raised(gold, bossGoldBonus) : gold;
}

BigInteger Earnings::BlockShards(const Block& block) const {
    return Shards(Share(GemstoneExtra(block), gemstoneShardShare));
}

BigInteger Earnings::ToppingGold(const BigInteger& worldGold) const {
    return WithGoldBoost(WithGoldBiome(Share(worldGold, toppingGoldShare)));
}

// The block count must not be 0. The division drops the remainder: 1000 gold over 300 blocks is 3
// each.
BigInteger Earnings::UnseenBlockGold(const BigInteger& worldGold, int blockCount, bool isOnBoss) const {
    const BigInteger gold = Raised(WithGoldBoost(worldGold / blockCount), unseenGoldenBonus);
    return isOnBoss ? Raised(gold, bossGoldBonus) : gold;
}

BigInteger Earnings::Shards(const BigInteger& amount) const {
    return Raised(amount, shardBonus) * shardFactor;
}

BigInteger Earnings::ShareOfTierShards(int percent) const {
    const BigInteger share = Share(tierShards, percent);
    return Shards(isOnShardsBiome ? WithShardsBiome(share) : share);
}

BigInteger Earnings::ShardsBiomeWorld() const {
    return Shards(WithShardsBiome(tierShards));
}

// Rounds down: a bonus of 25 adds 2 tiers, one below 12 adds none.
int Earnings::WarpTiers() const {
    return kWarpTiers + std::max(specialBiomeBonus, 0) * kWarpTiers / 100;
}

BigInteger Earnings::GemstoneExtra(const Block& block) const {
    return Raised(block.gold * std::max(block.gemstoneMultiplier - 1, 0), gemstoneBonus);
}

BigInteger Earnings::WithGoldBiome(const BigInteger& gold) const {
    return isOnGoldBiome ? Raised(gold * kGoldBiomeFactor, specialBiomeBonus) : gold;
}

BigInteger Earnings::WithShardsBiome(const BigInteger& shards) const {
    return Raised(shards * kShardsBiomeFactor, specialBiomeBonus);
}

}  // namespace Game
