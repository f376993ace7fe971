/*
 * Spends a hit's damage world by world: WalkWorlds takes off the hp of the worlds it passes and
 * records a batch for them, while StepWorlds wraps the world index and counts the tiers passed.
 */
#include "Game/World/WorldSkip.h"

namespace Game {

WorldStep StepWorlds(int startWorldIndex, int worldsToSkip, int worldsPerTier) {
    // Counting from 0 lets division and remainder do the wrapping: from world 9, 3 worlds on with
    // 10 per tier gives 11, so world 2 and one tier passed.
    const int fromFirst = startWorldIndex + worldsToSkip - 1;
    return {.worldIndex = fromFirst % worldsPerTier + 1, .tiersPassed = fromFirst / worldsPerTier};
}

NewWorldSkipInfo WalkWorlds(Base::BigInteger damage, int world, int tier, int worldsPerTier, WorldInfoSource generate) {
    NewWorldSkipInfo walk{.newTier = tier, .newWorldIndex = world, .remainingDamage = std::move(damage)};
    const auto isBoss = [&] { return walk.newWorldIndex == worldsPerTier; };
    const auto current = [&](bool smallest) { return generate(walk.newTier, walk.newWorldIndex, isBoss(), smallest); };
    const auto passOver = [&](const GeneratedWorldInfo& info, bool isWhole) {
        walk.remainingDamage -= info.hp;
        walk.totalDestroyedBlocks += info.blocksCount;
        // The batch has to be stored before the step below, because the tier and isBoss() are read
        // from the walk's present position.
        walk.destroyedBatches.push_back({.tier = walk.newTier,
                                         .destroyedBlocksAmount = info.blocksCount,
                                         .worldDestroyed = isWhole,
                                         .isBoss = isBoss()});
        const WorldStep next = StepWorlds(walk.newWorldIndex, 1, worldsPerTier);
        walk.newWorldIndex = next.worldIndex;
        walk.newTier += next.tiersPassed;
    };

    GeneratedWorldInfo info = current(false);
    while (walk.remainingDamage > info.hp) {
        passOver(info, true);
        info = current(false);
        // A world that holds at its usual values is tried again with its smallest ones, unless it
        // is the boss, and is then recorded as not wholly destroyed.
        if (!isBoss() && walk.remainingDamage < info.hp) {
            info = current(true);
            if (walk.remainingDamage >= info.hp)
                passOver(info, false);
        }
    }
    walk.skippedTiers = walk.newTier - tier;
    return walk;
}

}  // namespace Game
