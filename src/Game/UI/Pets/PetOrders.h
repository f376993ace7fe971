#pragma once

#include "Game/Pets/PetTypes.h"

namespace Game {

// The orders of the inventory, as the sort button goes through them.
enum class PetOrder { Level, Family, Rarity, DescendingRarity };
inline constexpr int kPetOrderCount = 4;

// Ties go to the lower ID. A boost does not count as a level.
PetDatas Sorted(PetDatas pets, PetOrder order);

}  // namespace Game
