#pragma once

#include "QZR/GameData/GameDataRecord.h"

namespace Game {

// The size of tiers and worlds, and the limits on swipe hits. Sizes are edge lengths in blocks.
struct WorldParametersData : QZR::GameData::GameDataRecord {
    int worldsPerTier = 0;  // the last one is the boss
    int minWorldSize = 0;
    int maxWorldSize = 0;
    int worldBossSize = 0;  // also the size of the whole block grid
    int nbTouchHitsPerSecondOnSameVoxel = 0;
    int maxNbTouchHitsPerSecond = 0;

    DESCRIBE(WorldParametersData, GameDataRecord, worldsPerTier, minWorldSize, maxWorldSize, worldBossSize,
             nbTouchHitsPerSecondOnSameVoxel, maxNbTouchHitsPerSecond)
};

}  // namespace Game
