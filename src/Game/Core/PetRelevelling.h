#pragma once

#include <optional>
#include <span>

namespace Game {

struct PetProgress {
    int level = 1;
    int eggCount = 0;

    bool operator==(const PetProgress&) const = default;
};

// Where the eggs that a pet took at the old prices get it at the new ones. Entry L of a table buys level L + 1, and
// its last entry all later levels. Nothing when a table is empty, or a new price is not above 0.
std::optional<PetProgress> Relevel(PetProgress pet, std::span<const int> oldPrices, std::span<const int> newPrices);

}  // namespace Game
