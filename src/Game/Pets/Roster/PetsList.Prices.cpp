/*
 * Answers what levels cost in eggs and turns the price tables into JSON and back. The price
 * questions all end in PriceFromLevel on the current tables. The first version's tables come in
 * only as defaults for JSON.
 */
#include "Game/Pets/Roster/PetsList.h"

#include "Base/Maths.h"
#include "Base/Reflection/Json.h"

namespace Game {

std::span<const int> EggPriceTables::ForRarity(PetRarity rarity) const {
    switch (rarity) {
    case PetRarity::Common: return commonPrices;
    case PetRarity::Rare: return rarePrices;
    case PetRarity::Epic: return epicPrices;
    case PetRarity::Legendary: return legendaryPrices;
    }
    return {};
}

int EggPriceTables::PriceFromLevel(PetRarity rarity, int level) const {
    const auto table = ForRarity(rarity);
    // With five entries, level 9 reads entry 4 and level -1 reads entry 0. The empty case goes
    // first, as the upper bound would be -1.
    return table.empty() ? 0 : table[Base::Clamp(level, 0, static_cast<int>(table.size()) - 1)];
}

int PetsList::GetEggPriceToLevelUpFromLevel(const PetData& pet, int level) const {
    return prices.PriceFromLevel(pet.GetRarity(), level);
}

int PetsList::GetPriceAtCurrentBaseLevel(const PetData& pet) const {
    return GetEggPriceToLevelUpFromLevel(pet, pet.IsUnlocked() ? pet.Level() : 1);
}

int PetsList::GetPriceAtCurrentBaseLevel(const PetData::Snapshot& snapshot) const {
    return GetEggPriceToLevelUpFromLevel(*snapshot.petData, snapshot.level);
}

int PetsList::GetPriceToReachBaseLevel(const PetData& pet, int level) const {
    if (pet.Level() >= level)
        return 0;
    // An owned pet at level 3 with 5 eggs that is to reach level 6 pays entries 3, 4 and 5, less
    // 5.
    int price = GetPriceAtCurrentBaseLevel(pet) - pet.EggCount();
    for (int from = pet.Level() + 1; from < level; ++from)
        price += GetEggPriceToLevelUpFromLevel(pet, from);
    return price;
}

std::string PetsList::SerializeAllCurrentEggPricesToLevelUp() const {
    return Base::ToJson(prices);
}

EggPriceTables PetsList::DeserializeAllEggPricesToLevelUp(std::string_view text) const {
    EggPriceTables tables = v1_prices;
    if (!text.empty())
        Base::ReadJsonText(Base::PlaceOfValue(tables), text);
    return tables;
}

}  // namespace Game
