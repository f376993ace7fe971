/*
 * Adds up the eggs a pet has taken at the old prices, then spends them again from level 1 at the
 * new ones.
 */
#include "Game/Core/PetRelevelling.h"

#include <algorithm>
#include <cstdint>

namespace Game {
namespace {

int PriceOfLevel(std::span<const int> prices, int level) {
    return prices[std::min(static_cast<size_t>(level), prices.size() - 1)];
}

bool HasOnlyPositivePrices(std::span<const int> prices) {
    // Level 0 is never bought, so the first entry counts only when it is also the last.
    return std::ranges::all_of(prices.subspan(prices.size() > 1 ? 1 : 0), [](int price) { return price > 0; });
}

}  // namespace

std::optional<PetProgress> Relevel(PetProgress pet, std::span<const int> oldPrices, std::span<const int> newPrices) {
    // PriceOfLevel needs a table with an entry, and the spending loop ends only because each new
    // price takes something.
    if (oldPrices.empty() || newPrices.empty() || !HasOnlyPositivePrices(newPrices))
        return std::nullopt;

    // With old prices {0, 10, 20}, level 3 and 5 eggs make 35. New prices {0, 5, 10} then take 5,
    // 10, 10 and 10, which gives level 5 and 0 eggs.
    int64_t eggs = pet.eggCount;
    for (int level = 1; level < pet.level; ++level)
        eggs += PriceOfLevel(oldPrices, level);
    int level = 1;
    for (; eggs >= PriceOfLevel(newPrices, level); ++level)
        eggs -= PriceOfLevel(newPrices, level);
    return PetProgress{level, static_cast<int>(eggs)};
}

}  // namespace Game
