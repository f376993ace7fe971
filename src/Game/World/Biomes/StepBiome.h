#pragma once

#include "Game/World/Biomes/Biome.h"

namespace Game {

// A biome that comes round at fixed tiers.
class StepBiome : public Biome {
public:
    bool AppearsAt(int tier) const;
    void Check() const override;

    int firstAppearanceTier = 0;
    int stepAppearance = 0;    // the period, at least 1
    bool stepRelative = true;  // the period counts from the first appearance, not from tier 0

    DESCRIBE(StepBiome, Biome, firstAppearanceTier, stepAppearance, stepRelative)
};

}  // namespace Game
