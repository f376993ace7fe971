#pragma once

#include "Game/Pets/PetTypes.h"

namespace Game {

struct GameParametersData;

// The custom eggs pack: exactly the eggs that one deck pet lacks for its next level, at a discount that grows with
// each pack the player passes.
namespace CustomEggsPack {

// What the pack of one pet holds and costs.
struct Info {
    int neededEggs = 0;
    int fullEggPrice = 0;  // eggs that the current level costs
    int currentEggsAmount = 0;
    int startLevel = 0;
    int endLevel = 0;
    int discount = 0;  // percent
    int discountedPrice = 0;
    int basePrice = 0;
    PetRarity rarity = PetRarity::Common;
};

// The minimum, and the interval more for each pack passed since the last one bought, up to the maximum.
int Discount(const GameParametersData& parameters, int packsPassed);
// Diamonds for one egg of the rarity; a value that is no rarity throws.
int EggPrice(const GameParametersData& parameters, PetRarity rarity);
Info PackOf(const GameParametersData& parameters, const PetData& pet, int packsPassed);

// Whether a pet lacks enough eggs for its next level to be offered them: at least the minimum count and the minimum
// share of the level's price.
bool LacksEnoughEggs(const GameParametersData& parameters, int needed, int eggCount);
// Of the deck's pets in slot order, the one below its maximum level that lacks enough eggs and the fewest of them; the
// earlier slot on a tie. None when no pet qualifies.
Base::Ref<PetData> RelevantPet(const GameParametersData& parameters, const PetDatas& equippedPets);

}  // namespace CustomEggsPack

}  // namespace Game
