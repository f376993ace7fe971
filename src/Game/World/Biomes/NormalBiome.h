#pragma once

#include "Game/World/Biomes/Biome.h"

namespace Game {

// A biome that opens at its first tier, and is drawn by weight from then on.
class NormalBiome : public Biome {
public:
    bool IsAllowedAt(int tier) const { return tier >= minimumTier && (maximumTier <= 0 || tier < maximumTier); }

    int minimumTier = 1;
    int maximumTier = 0;  // the first tier without it; 0 for none
    int weight = 10;

    DESCRIBE(NormalBiome, Biome, minimumTier, maximumTier, weight)
};

}  // namespace Game
