#pragma once

#include "Base/FunctionRef.h"
#include "Game/World/GeneratedWorldInfo.h"

#include <vector>

// The walk of a hit that is too great for one world, over the worlds that follow. Worlds and tiers count from 1.
namespace Game {

// Blocks that were broken without being shown.
struct DestroyedWorldBlocks {
    int tier = 0;
    int worldSize = 0;  // the walk leaves it at 0
    int destroyedBlocksAmount = 0;
    bool worldDestroyed = false;
    bool isBoss = false;

    bool operator==(const DestroyedWorldBlocks&) const = default;
};

struct NewWorldSkipInfo {
    int newTier = 0;
    int newWorldIndex = 0;
    int skippedTiers = 0;
    int totalDestroyedBlocks = 0;
    std::vector<DestroyedWorldBlocks> destroyedBatches;
    Base::BigInteger remainingDamage;
};

struct WorldStep {
    int worldIndex = 0;
    int tiersPassed = 0;
};

WorldStep StepWorlds(int startWorldIndex, int worldsToSkip, int worldsPerTier);

using WorldInfoSource = Base::FunctionRef<GeneratedWorldInfo(int tier, int world, bool isBoss, bool useMinValues)>;

NewWorldSkipInfo WalkWorlds(Base::BigInteger damage, int world, int tier, int worldsPerTier, WorldInfoSource generate);

}  // namespace Game
