/*
 * Prices a stretch of time by walking world after world until the next one no longer fits. Walk
 * spends the elapsed seconds on ordinary worlds and then on the tier's boss, adds up gold, blocks
 * and shards, and pays the time left over as a share of one more world. The gold multiplier and
 * the egg count are applied at the end, to the sums.
 */
#include "Game/Core/TimeSkip/TimeSkipSimulation.h"

#include "Hollowpine/Extensions/BigIntegerExtensions.h"

#include <cmath>
#include <optional>

namespace Game::TimeSkipSimulation {

using Base::BigInteger;

namespace {

// The pauses also make the walk end: when dps exceeds a world's HP, the fight counts as 0 seconds
// and only the pause moves the clock.
constexpr int kSecondsBetweenWorlds = 2;
constexpr int kSecondsAfterBoss = 4;
constexpr int kBlocksOutsideTheCube = 8;  // the corners are never blocks

// The time the boss takes, or none when the pets cannot beat it in what is left.
std::optional<BigInteger> TimeToBeatBoss(const Rules& rules, Worlds& worlds, int tier, const BigInteger& hp,
                                         const BigInteger& used, const BigInteger& elapsed) {
    // Less than a whole second of stun leaves the pets no window in which to take the stun share.
    if (rules.bossStunSeconds <= 0)
        return std::nullopt;
    // The stun share has to be dealt within the stun: with 1000 HP, 80 percent and 4 seconds, the
    // pets need 800 / 4 = 200 dps.
    const BigInteger need = Hollowpine::RationalCeil(hp, rules.bossHPPercentageToStun, 100) / rules.bossStunSeconds;
    if (rules.dps < need)
        return std::nullopt;
    const BigInteger refill = worlds.GaugeRefill(hp, tier);
    // Also keeps net above zero, and net is a divisor below.
    if (refill >= rules.dps)
        return std::nullopt;
    const BigInteger net = rules.dps - refill;
    if (used + worlds.GaugeHP(hp, tier) / net > elapsed)
        return std::nullopt;
    // With 300 dps and a refill of 50, net is 250 and a boss of 1000 HP takes 4 seconds.
    BigInteger seconds = hp / net;
    if (used + seconds > elapsed)
        return std::nullopt;
    return seconds;
}

}  // namespace

// Rounds twice, first the chance part and then the total. For 12 worlds, 2 of them on the eggs
// biome, 25 percent and a multiplier of 150: 2.5 rounds to 2, plus 2 makes 4, times 1.5 gives 6.
int EggCount(int worldsPassed, int worldsOnEggsBiome, float eggProbabilityPercent, float eggsMultiplier) {
    // nearbyint rounds halves to even.
    const float chance =
        std::nearbyint(eggProbabilityPercent * static_cast<float>(worldsPassed - worldsOnEggsBiome) / 100);
    return static_cast<int>(std::nearbyint((chance + static_cast<float>(worldsOnEggsBiome)) * eggsMultiplier / 100));
}

Result Walk(const Rules& rules, Worlds& worlds) {
    // Starts from the player's own position, so without any dps the player stays put and earns
    // nothing.
    Result result{.reachedTier = rules.tier, .newWorldIndex = rules.world};
    if (rules.dps <= 0)
        return result;

    const BigInteger elapsed(rules.elapsedSeconds);
    const BigInteger bossBlocks(rules.bossSize * rules.bossSize * rules.bossSize - kBlocksOutsideTheCube);
    int tier = rules.tier;
    int world = rules.world;
    // The world to leave the player in; it trails the loop counter. Starting at 3, clearing 3 and
    // 4 and running out of time at 5 gives 4.
    int placed = world;
    bool eggsBiome = rules.startsOnEggsBiome;
    int worldsOnEggsBiome = 0;
    BigInteger used;
    BigInteger worldGold = worlds.WorldGold(tier);

    for (;;) {
        bool stopped = false;
        // A player already at the boss skips this loop and goes straight to the fight.
        for (; world < rules.worldsPerTier; ++world) {
            const int size = worlds.DrawWorldSize(rules.minWorldSize, rules.maxWorldSize);
            const World next = worlds.Generate(tier, world, size, false);
            const BigInteger seconds = next.hp / rules.dps;
            // The pause isn't part of the test, so the last world can push used past elapsed; the
            // check on the leftover time allows for that.
            if (used + seconds > elapsed) {
                stopped = true;
                break;
            }
            used += seconds + kSecondsBetweenWorlds;
            ++result.worldsPassed;
            result.blocksDestroyed += next.blocksCount;
            result.goldEarned += worldGold;
            if (eggsBiome)
                ++worldsOnEggsBiome;
            placed = world;
        }
        if (stopped)
            break;

        const World boss = worlds.Generate(tier, rules.worldsPerTier, rules.bossSize, true);
        // Set before the fight is judged, so a boss that can't be beaten is where the player
        // lands.
        placed = rules.worldsPerTier;
        const auto seconds = TimeToBeatBoss(rules, worlds, tier, boss.hp, used, elapsed);
        if (!seconds)
            break;

        // The raised gold lasts for this boss only; worldGold is read anew for the next tier
        // below.
        if (rules.bossGoldExtraPercent > 0)
            worldGold = Hollowpine::PlusPercent(worldGold, rules.bossGoldExtraPercent);
        result.blocksDestroyed += bossBlocks;
        result.goldEarned += worldGold;
        result.shardsEarned += worlds.BossShards(tier);
        ++tier;
        worldGold = worlds.WorldGold(tier);
        used += *seconds + kSecondsAfterBoss;
        ++result.worldsPassed;
        if (eggsBiome)
            ++worldsOnEggsBiome;
        // Only the tier the player was in keeps its biome.
        eggsBiome = false;
        world = 1;
        placed = 1;
    }

    // What is left is paid at the rate of the world the walk stopped at, taken at the boss's size.
    if (used < elapsed) {
        const bool onBoss = placed == rules.worldsPerTier;
        const World partial = worlds.Generate(tier, placed, rules.bossSize, onBoss);
        // With 100 dps and 5 seconds left, damage is 500; against 2000 HP that pays a quarter of
        // the world's gold. The share can pass one whole world, for example when the boss can't be
        // stunned and much time remains.
        const BigInteger damage = rules.dps * (elapsed - used);
        BigInteger gold = Hollowpine::RationalCeil(worlds.WorldGold(tier), damage, partial.hp);
        if (onBoss && rules.bossGoldExtraPercent > 0)
            gold = Hollowpine::PlusPercent(gold, rules.bossGoldExtraPercent);
        result.blocksDestroyed += Hollowpine::RationalCeil(damage, bossBlocks, partial.hp);
        result.goldEarned += gold;
    }

    result.newWorldIndex = placed;
    result.reachedTier = tier;
    // Multiplies before dividing, and once on the sum: 7 gold at 150 percent gives 10, where
    // rounding each world would lose more.
    result.goldEarned = result.goldEarned * rules.goldsMultiplier / 100;
    result.eggDraws =
        EggCount(result.worldsPassed, worldsOnEggsBiome, rules.eggProbabilityPercent, rules.eggsMultiplier);
    return result;
}

}  // namespace Game::TimeSkipSimulation
