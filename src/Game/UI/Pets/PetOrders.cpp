/*
 * Sorts pets by giving each a key of four numbers and comparing the keys from left to right, lower
 * first. A number is negated where the higher one has to come first.
 */
#include "Game/UI/Pets/PetOrders.h"

#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"

namespace Game {
namespace {

std::array<int, 4> SortKey(const PetData& pet, PetOrder order) {
    const int rarity = static_cast<int>(pet.GetRarity());
    const int family = static_cast<int>(pet.GetPetGameData().category);
    switch (order) {
    // A level 5 pet gets -5 and so comes before a level 3 pet with -3.
    case PetOrder::Level: return {-pet.Level(), -rarity, family, pet.ID()};
    // The places not given are 0 in each of these keys, so they never decide.
    case PetOrder::Family: return {family, pet.ID()};
    case PetOrder::Rarity: return {rarity, pet.ID()};
    case PetOrder::DescendingRarity: return {-rarity, pet.ID()};
    }
    return {pet.ID()};
}

}  // namespace

PetDatas Sorted(PetDatas pets, PetOrder order) {
    // This sort is not stable; the ID in the key is what settles the order of pets that are
    // otherwise equal.
    std::ranges::sort(pets, {}, [order](const auto& pet) { return SortKey(*pet, order); });
    return pets;
}

}  // namespace Game
