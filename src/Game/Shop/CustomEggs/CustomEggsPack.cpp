/*
 * Works out which deck pet the egg pack is for and what the pack costs. RelevantPet goes through
 * the equipped pets, filters them with LacksEnoughEggs and keeps the one closest to its next
 * level. PackOf then fills in the eggs and prices for a pet, using Discount and EggPrice. Nothing
 * is stored here: results depend on the arguments and on the roster in PetsList.
 */
#include "Game/Shop/CustomEggs/CustomEggsPack.h"

#include "Base/Errors.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"

#include <algorithm>

namespace Game::CustomEggsPack {

int Discount(const GameParametersData& parameters, int packsPassed) {
    const int discount =
        parameters.customEggPromoPackMinDiscount + packsPassed * parameters.customEggPromoPackDiscountInterval;
    // With a minimum of 10, an interval of 5 and a maximum of 30, three packs passed give 25, and
    // six give 40, cut to 30.
    return std::clamp(discount, parameters.customEggPromoPackMinDiscount, parameters.customEggPromoPackMaxDiscount);
}

int EggPrice(const GameParametersData& parameters, PetRarity rarity) {
    switch (rarity) {
    case PetRarity::Common: return parameters.customEggPromoPackCommonEggsPrice;
    case PetRarity::Rare: return parameters.customEggPromoPackRareEggsPrice;
    case PetRarity::Epic: return parameters.customEggPromoPackEpicEggsPrice;
    case PetRarity::Legendary: return parameters.customEggPromoPackLegendaryEggsPrice;
    }
    // Reached only by a value outside the four rarities, such as one cast from a bad integer.
    throw Base::RangeError("rarity {} has no egg price.", static_cast<int>(rarity));
}

// The price is figured in single precision, as the pack has always been priced, and truncated.
Info PackOf(const GameParametersData& parameters, const PetData& pet, int packsPassed) {
    Info info;
    info.fullEggPrice = PetsList::Instance()->GetEggPriceToLevelUpFromLevel(pet, pet.Level());
    info.currentEggsAmount = pet.EggCount();
    // Not clamped: a pet that already holds the full price gives zero or less, and the prices
    // below follow.
    info.neededEggs = info.fullEggPrice - info.currentEggsAmount;
    info.startLevel = pet.Level();
    info.endLevel = pet.Level() + 1;
    info.rarity = pet.GetRarity();
    info.discount = Discount(parameters, packsPassed);
    info.basePrice = EggPrice(parameters, info.rarity) * info.neededEggs;
    // A base price of 90 at 15 percent off comes to 76.5 and is charged as 76.
    info.discountedPrice =
        static_cast<int>(static_cast<float>(100 - info.discount) / 100.0f * static_cast<float>(info.basePrice));
    return info;
}

bool LacksEnoughEggs(const GameParametersData& parameters, int needed, int eggCount) {
    const int missing = needed - eggCount;
    // The share is truncated, which slightly eases the test. For 15 eggs at 50 percent it is 7, so
    // with a minimum count of 5 a pet holding 8 qualifies and one holding 9 does not.
    const int share = static_cast<int>(static_cast<float>(parameters.customEggPromoPackMinNeededEggPercentage) /
                                       100.0f * static_cast<float>(needed));
    return missing >= parameters.customEggPromoPackMinNeededEggAmount && missing >= share;
}

Base::Ref<PetData> RelevantPet(const GameParametersData& parameters, const PetDatas& equippedPets) {
    const PetsList& roster = *PetsList::Instance();
    Base::Ref<PetData> relevant;
    int fewest = 0;
    for (const auto& pet : equippedPets) {
        // Empty slots and pets at their maximum level are skipped before any price is looked up.
        if (!pet || pet->IsMaxLevel())
            continue;
        const int needed = roster.GetPriceAtCurrentBaseLevel(*pet);
        const int missing = needed - pet->EggCount();
        if (!LacksEnoughEggs(parameters, needed, pet->EggCount()))
            continue;
        // The first qualifying pet is taken whatever it lacks, because fewest holds no real count
        // until then. The strict comparison picks the second of pets lacking 8, 6 and 6.
        if (!relevant || missing < fewest) {
            relevant = pet;
            fewest = missing;
        }
    }
    return relevant;
}

}  // namespace Game::CustomEggsPack
