/*
 * Answers questions about the roster as a group: it filters the pets into lists, then counts,
 * sums, averages or changes them. Queries filter with Those and total with Sum, and narrower ones
 * build on the lists of wider ones. A pet stands at the index that equals its ID, which Check
 * confirms and the lookups rely on. Apart from the lists by rarity, which are kept after first
 * use, lists are built afresh on each call and so follow the pets' present state.
 */
#include "Game/Pets/Roster/PetsList.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Roster/PetDataListFilters.h"
#include "QZR/Localization/Localization.h"

#include <algorithm>

namespace Game {

using Base::Ref;

namespace {

// Keeps the order of the list it is given. Through std::invoke the test can be a lambda or a
// member function such as &PetData::IsUnlocked.
template <class Test>
PetDatas Those(const PetDatas& pets, Test test) {
    PetDatas chosen;
    for (const auto& pet : pets) {
        if (std::invoke(test, *pet))
            chosen.push_back(pet);
    }
    return chosen;
}

template <class Measure>
auto Sum(const PetDatas& pets, Measure measure) {
    // The total has the type that the measure returns, so integers go through WrappingAdd and
    // other types through plain addition. No pets give 0.
    std::invoke_result_t<Measure, const PetData&> sum = 0;
    for (const auto& pet : pets) {
        if constexpr (std::is_integral_v<decltype(sum)>)
            sum = Base::WrappingAdd(sum, std::invoke(measure, *pet));
        else
            sum += std::invoke(measure, *pet);
    }
    return sum;
}

int AverageLevel(const PetDatas& pets, std::span<const int> toExclude) {
    // The exclusion is by ID. The division drops the fraction: levels 3, 4 and 4 give 11 / 3 = 3.
    const PetDatas counted =
        Those(pets, [&](const PetData& pet) { return std::ranges::count(toExclude, pet.ID()) == 0; });
    return counted.empty() ? 1 : Sum(counted, &PetData::Level) / static_cast<int>(counted.size());
}

}  // namespace

REGISTER(PetsList)

void PetsList::Check() const {
    // FindPetData uses the ID as an index, so a pet out of place would be handed out under
    // another's ID.
    for (int index = 0; index < std::ssize(GetAllPetDatas()); ++index) {
        if (GetPetData(index)->ID() != index)
            throw Base::Error("Pet {} stands at index {} of the roster.", GetPetData(index)->ID(), index);
    }
    for (const FamilyInfo& family : _familyInfos) {
        QZR::Localization::RequireKnownKey(family.familyLocKey);
        QZR::Localization::RequireKnownKey(family.familyPluralLocKey);
    }
}

Ref<PetData> PetsList::GetPetData(int petID) const {
    if (petID >= std::ssize(GetAllPetDatas()))
        throw Base::RangeError("The roster has no pet {}.", petID);
    return FindPetData(petID);
}

Ref<PetData> PetsList::FindPetData(int petID) const {
    const PetDatas& pets = GetAllPetDatas();
    return petID >= 0 && petID < std::ssize(pets) ? pets[petID] : nullptr;
}

const PetDatas& PetsList::GetPetsWithRarity(PetRarity rarity) const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const PetDatas none;
    if (!IsRarity(rarity))
        return none;
    PetDatas& cached = petsByRarity[static_cast<size_t>(rarity)];
    // Filled on the first request and then reused, which holds only while the pets and their
    // rarities stay the same. A rarity without pets is searched for again each time.
    if (cached.empty())
        cached = Those(GetAllPetDatas(), [&](const PetData& pet) { return pet.GetRarity() == rarity; });
    return cached;
}

int PetsList::GetAvailablePetsCountByRarity(PetRarity rarity, bool pickInAllCategories) const {
    const int families = pickInAllCategories ? allCategories : unlockedCategories;
    const auto isCounted = [&](const auto& pet) {
        // Categories are tested as bits: with the default mask 15 the value 4 is counted and 16 is
        // not.
        return (static_cast<int>(pet->GetPetGameData().category) & families) != 0;
    };
    return static_cast<int>(std::ranges::count_if(GetPetsWithRarity(rarity), isCounted));
}

int PetsList::PetsUnlockedCount() const {
    return static_cast<int>(GetUnlockedPets().size());
}

bool PetsList::UpgradeAvailable() const {
    return std::ranges::any_of(GetAllPetDatas(), [](const auto& pet) { return pet->CanLevelUp(); });
}

bool PetsList::CheckNeeded() const {
    return std::ranges::any_of(GetUnlockedPets(), [](const auto& pet) { return !pet->IsChecked(); });
}

PetDatas PetsList::GetUnlockedPets() const {
    return Those(GetAllPetDatas(), &PetData::IsUnlocked);
}

PetDatas PetsList::GetUnlockedPetsWithRarity(PetRarity rarity) const {
    return Those(GetPetsWithRarity(rarity), &PetData::IsUnlocked);
}

bool PetsList::HasAtLeastOnePetUnlockedWithRarity(PetRarity rarity) const {
    return !GetUnlockedPetsWithRarity(rarity).empty();
}

bool PetsList::HasAtLeastOnePetThatCanReceiveEggsWithRarity(PetRarity rarity) const {
    return HasAtLeastOnePetUnlockedWithRarity(rarity);
}

PetDatas PetsList::GetEquippedPets() const {
    PetDatas pets;
    // Slots whose ID is not in the roster are skipped, so a position in the result need not be the
    // slot's number.
    for (const int ID : PlayerData::Instance()->GetEquipedPetIDsFromDeck()) {
        if (const auto pet = FindPetData(ID))
            pets.push_back(pet);
    }
    return pets;
}

int PetsList::GetTotalPetsLevel() const {
    return Sum(GetAllPetDatas(), &PetData::Level);
}

int PetsList::GetTotalPetsLevelForRewardsMultiplier() const {
    // Counts the levels beyond the first: levels 1, 3 and 5 add 0 + 2 + 4 = 6.
    return Sum(GetUnlockedPets(), [](const PetData& pet) { return std::max(pet.Level() - 1, 0); });
}

int PetsList::GetAveragePetsBaseLevel(std::span<const int> toExclude) const {
    return AverageLevel(GetUnlockedPets(), toExclude);
}

int PetsList::GetAveragePetsBaseLevelFromRarity(PetRarity rarity, std::span<const int> toExclude) const {
    return AverageLevel(GetUnlockedPetsWithRarity(rarity), toExclude);
}

int PetsList::GetMaxPetsBaseLevelFromRarity(PetRarity rarity) const {
    int highest = 1;
    for (const auto& pet : GetUnlockedPetsWithRarity(rarity))
        highest = std::max(highest, pet->Level());
    return highest;
}

FamilyInfo PetsList::GetFamilyInfoByCategory(PetCategory category) const {
    const auto found = std::ranges::find(_familyInfos, category, &FamilyInfo::Category);
    return found != _familyInfos.end() ? *found : FamilyInfo{};
}

PetDatas PetsList::GetPetsFromCategory(PetCategory category) const {
    return Those(GetAllPetDatas(), [&](const PetData& pet) { return pet.GetPetGameData().category == category; });
}

PetDatas PetsList::GetLockedPetsFromCategory(PetCategory category) const {
    return OnlyLockedPetsPetDataListFilter().FilterPetDataList(GetPetsFromCategory(category));
}

bool PetsList::PlayerHasAnyPetFromCategory(PetCategory category) const {
    return !Those(GetPetsFromCategory(category), &PetData::IsUnlocked).empty();
}

void PetsList::UnlockPetsFromCategory(PetCategory category) {
    // The list is a separate one, built before the first Unlock, so pets that stop being locked do
    // not disturb the loop.
    for (const auto& pet : GetLockedPetsFromCategory(category))
        pet->Unlock();
}

int PetsList::GetPetCategoryEffectiveLevels(PetCategory category) const {
    return Sum(GetPetsFromCategory(category), &PetData::EffectiveLevel);
}

int PetsList::GetPetCategoryEffectValue(PetCategory category) const {
    // Effective levels 2, 3 and 5 at a bonus of 100 give 10 * 100 = 1000.
    return GetBonusPerLevel(category) * GetPetCategoryEffectiveLevels(category);
}

int PetsList::GetBonusPerLevel(PetCategory category) const {
    switch (category) {
    case PetCategory::Dragon: return _dragonsCategoryEffectValue;
    case PetCategory::Drake: return _drakesCategoryEffectValue;
    case PetCategory::Blob: return _blobsCategoryEffectValue;
    case PetCategory::Phoenix: return _phoenixesCategoryEffectValue;
    case PetCategory::Wyvern: return _wyvernsCategoryEffectValue;
    case PetCategory::Kirin: return _kirinsCategoryEffectValue;
    case PetCategory::Drabbit: return _drabbitsCategoryEffectValue;
    case PetCategory::Sylvan: return _sylvanCategoryEffectValue;
    // Leviathan has no bonus field and ends at 0, as does a value that matches no case, such as
    // several categories in one mask.
    case PetCategory::Leviathan: break;
    }
    return 0;
}

int PetsList::GetActiveStatEffectOverallValue(StatEffect::Effect effect) const {
    return Sum(GetEquippedPets(), [&](const PetData& pet) { return pet.GetActiveEffectValue(effect); });
}

int PetsList::GetPassiveStatEffectOverallValue(StatEffect::Effect effect) const {
    return Sum(GetAllPetDatas(), [&](const PetData& pet) { return pet.GetPassiveEffectValue(effect); });
}

void PetsList::ResetAllPetDatas() {
    for (const auto& pet : GetAllPetDatas())
        pet->ResetPetData();
}

void PetsList::CacheAllPetsLevelValues() {
    for (const auto& pet : GetAllPetDatas())
        pet->CacheLevelValues();
}

void PetsList::MetagoalUpdateReduceSpareEggs() {
    constexpr int kHighestSparedLevel = 12;
    for (const auto& pet : GetAllPetDatas()) {
        // Applies from level 13 up. 27 eggs become 108 / 10 = 10, and a second run would leave 4,
        // so the result depends on how often it runs. The 64-bit product keeps counts above
        // 536,870,911 from overflowing.
        if (pet->Level() > kHighestSparedLevel && pet->GetRarity() <= PetRarity::Rare)
            pet->SetEggCount(static_cast<int>(int64_t{pet->EggCount()} * 4 / 10));
    }
}

}  // namespace Game
