/*
 * Decides by arithmetic alone, with no memory of past tiers, whether a periodic biome falls on a
 * given tier.
 */
#include "Game/World/Biomes/StepBiome.h"

#include "Base/Errors.h"

namespace Game {

REGISTER(StepBiome)

bool StepBiome::AppearsAt(int tier) const {
    // Up to the first appearance, only that tier itself counts, even where an earlier one is a
    // multiple of the period.
    if (tier <= firstAppearanceTier)
        return tier == firstAppearanceTier;
    // With a first tier of 5 and a period of 10, the relative count gives 5, 15, 25, and the other
    // gives 5, 10, 20, 30.
    const int counted = stepRelative ? tier - firstAppearanceTier : tier;
    // The period is tested first, because a remainder by 0 is undefined.
    return stepAppearance > 0 && counted % stepAppearance == 0;
}

void StepBiome::Check() const {
    Biome::Check();
    if (stepAppearance < 1)
        throw Base::RangeError("A step biome needs a period of at least 1.");
}

}  // namespace Game
