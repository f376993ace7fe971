/*
 * Holds the arithmetic on rarity weights: lookup, sum, redistribution and the weighted draw. The
 * functions keep no state, and apart from the draw their results depend on the arguments alone.
 */
#include "Game/Pets/Eggs/PetRarityDropRate.h"

#include "Base/Errors.h"
#include "Base/Random.h"

#include <algorithm>

namespace Game {

int PetRarityDropRate::FindClosestPetRarityDropRateIndex(PetRarity petRarity,
                                                         std::span<const PetRarityDropRate> rates) {
    // The lower rarities rank first, then the higher ones, each by their distance.
    const auto rank = [&](const PetRarityDropRate& rate) {
        const int distance = static_cast<int>(rate.m_PetRarity) - static_cast<int>(petRarity);
        // Tuples compare from left to right and false sorts before true, so the sign of the
        // distance decides before its size. For rarity value 2 with entries 0 and 3, the ranks are
        // (false, false, 2) and (false, true, 1), and 0 wins.
        return std::tuple(distance == 0, distance > 0, std::abs(distance));
    };
    return static_cast<int>(std::ranges::min_element(rates, {}, rank) - rates.begin());
}

int DropRateOf(PetRarity rarity, std::span<const PetRarityDropRate> rates) {
    const auto found = std::ranges::find(rates, rarity, &PetRarityDropRate::m_PetRarity);
    return found != rates.end() ? found->m_DropRate : 0;
}

int TotalDropRate(std::span<const PetRarityDropRate> rates) {
    int total = 0;
    for (const PetRarityDropRate& rate : rates)
        total += rate.m_DropRate;
    return total;
}

PetRarityDropRates MoveDropRates(PetRarityDropRates kept, std::span<const PetRarityDropRate> moved) {
    if (kept.empty())
        return kept;
    // Negative weights count as 0, so a move can't shrink a kept entry.
    for (const auto& [rarity, weight] : moved)
        kept[PetRarityDropRate::FindClosestPetRarityDropRateIndex(rarity, kept)].m_DropRate += std::max(weight, 0);
    return kept;
}

size_t DrawDropRateIndex(std::span<const PetRarityDropRate> rates) {
    const int total = TotalDropRate(rates);
    const int drawn = Base::Random::Range(0, total);
    int walked = 0;
    // Walks the running sum until it passes the drawn number. With weights 10, 5 and 85 and a draw
    // of 12, the sums are 10, then 15, which gives index 1.
    for (size_t index = 0; index < rates.size(); ++index) {
        walked += rates[index].m_DropRate;
        if (drawn < walked)
            return index;
    }
    throw Base::Error("Math error in RarityPetDropGenerator: cumul: {}, total: {}, rand: {}", walked, total, drawn);
}

}  // namespace Game
