#pragma once

#include "Base/Reflection/Describe.h"
#include "Game/Pets/PetTypes.h"

#include <span>

namespace Game {

// The weight of one rarity in a draw.
struct PetRarityDropRate {
    PetRarity m_PetRarity = PetRarity::Common;
    int m_DropRate = 0;

    // Any lower rarity wins over every higher one, even a nearer one. 0 when nothing matches.
    static int FindClosestPetRarityDropRateIndex(PetRarity petRarity, std::span<const PetRarityDropRate> rates);

    bool operator==(const PetRarityDropRate&) const = default;

    DESCRIBE_RECORD(PetRarityDropRate, m_PetRarity, m_DropRate)
};

using PetRarityDropRates = std::vector<PetRarityDropRate>;

// The first entry's weight, or 0.
int DropRateOf(PetRarity rarity, std::span<const PetRarityDropRate> rates);
int TotalDropRate(std::span<const PetRarityDropRate> rates);
// Adds each moved weight to the closest kept rarity. With nothing kept they are lost.
PetRarityDropRates MoveDropRates(PetRarityDropRates kept, std::span<const PetRarityDropRate> moved);
// The index of an entry, drawn by weight with one random number. The weights are positive, and there is at least one.
size_t DrawDropRateIndex(std::span<const PetRarityDropRate> rates);

}  // namespace Game
