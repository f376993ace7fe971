#pragma once

#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetDatasLists.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

#include <span>

namespace Game {

struct FamilyInfo {
    PetCategory Category{};
    std::string familyLocKey;
    std::string familyPluralLocKey;

    DESCRIBE_RECORD(FamilyInfo, Category, familyLocKey, familyPluralLocKey)
};

// The eggs that each level costs, by rarity. Entry L buys level L + 1, and the last entry serves all later levels.
struct EggPriceTables {
    std::vector<int> commonPrices;
    std::vector<int> rarePrices;
    std::vector<int> epicPrices;
    std::vector<int> legendaryPrices;

    // Empty for a value that is no rarity.
    std::span<const int> ForRarity(PetRarity rarity) const;
    // 0 without a table.
    int PriceFromLevel(PetRarity rarity, int level) const;
    bool operator==(const EggPriceTables&) const = default;

    DESCRIBE_RECORD(EggPriceTables, commonPrices, rarePrices, epicPrices, legendaryPrices)
};

// The roster: every pet in the order of its ID, what eggs buy, and all that is asked of pets as a group.
class PetsList : public Hollowpine::SingletonScriptableObject<PetsList> {
public:
    // Catalogue
    const IPetDatasList& GetAllPetDataList() const { return *_allPetDataListScriptable; }
    const PetDatas& GetAllPetDatas() const { return _allPetDataListScriptable->GetPetDatas(); }
    // None for a negative ID. One past the end throws RangeError.
    Base::Ref<PetData> GetPetData(int petID) const;
    Base::Ref<PetData> GetPetDataByID(int petID) const { return GetPetData(petID); }
    // None for any ID outside the roster: for IDs that come from data.
    Base::Ref<PetData> FindPetData(int petID) const;
    const PetGameData& GetPetGameData(int petID) const { return GetPetData(petID)->GetPetGameData(); }
    PetRarity GetRarity(int petID) const { return GetPetData(petID)->GetRarity(); }
    // Locked or not.
    const PetDatas& GetPetsWithRarity(PetRarity rarity) const;
    int GetAvailablePetsCountByRarity(PetRarity rarity, bool pickInAllCategories) const;

    // Owned pets. Every one of them can receive eggs.
    bool PetsUnlocked() const { return PetsUnlockedCount() > 0; }
    int PetsUnlockedCount() const;
    bool UpgradeAvailable() const;
    bool CheckNeeded() const;
    PetDatas GetUnlockedPets() const;
    PetDatas GetUnlockedPetsWithRarity(PetRarity rarity) const;
    PetDatas GetPetsThatCanReceiveEggsWithRarity(PetRarity rarity) const { return GetUnlockedPetsWithRarity(rarity); }
    PetDatas GetOwnedPetsWithRarity(PetRarity rarity) const { return GetUnlockedPetsWithRarity(rarity); }
    bool HasAtLeastOnePetUnlockedWithRarity(PetRarity rarity) const;
    bool HasAtLeastOnePetThatCanReceiveEggsWithRarity(PetRarity rarity) const;
    // In slot order.
    PetDatas GetEquippedPets() const;

    // Levels. The averages and the maximum are over owned pets, and 1 when there are none.
    int GetTotalPetsLevel() const;
    int GetTotalPetsLevelForRewardsMultiplier() const;
    int GetAveragePetsBaseLevel(std::span<const int> toExclude = {}) const;
    int GetAveragePetsBaseLevelFromRarity(PetRarity rarity, std::span<const int> toExclude = {}) const;
    int GetMaxPetsBaseLevelFromRarity(PetRarity rarity) const;

    // Draws. They throw when there is nothing to draw, so ask first.
    Base::Ref<PetData> GetRandomUnlockedPetDataWithRarity(PetRarity rarity) const;
    Base::Ref<PetData> GetRandomPetThatCanReceiveEggsWithRarity(PetRarity rarity) const;
    bool HasAtLeastOneUnlockedPetAtTier(int tierCount, bool mysticNest) const;
    Base::Ref<PetData> GetRandomUnlockedPetDataAtTier(int tierCount, bool mysticNest) const;
    Base::Ref<PetData> GetRandomUnlockedPetDataAtCurrentTier(bool mysticNest) const;

    // Browsing wraps round and stops at owned pets only, or else where it began.
    Base::Ref<PetData> GetPreviousPetData(Base::Ref<PetData> pet) const;
    Base::Ref<PetData> GetNextPetData(Base::Ref<PetData> pet) const;
    Base::Ref<PetData> GetPreviousPetUnlocked(int ID) const;
    Base::Ref<PetData> GetNextPetUnlocked(int ID) const;

    // The inventory: an entry for each deck slot (none where it is empty), then every pet.
    const PetDatas& InventoryPets();
    // Reads the deck's entries anew.
    void GetInventoryDeckPets();
    void AddInventoryPetToDeck(int deckIndex, Base::Ref<PetData> pet);
    void RemoveInventoryPetFromDeck(int deckIndex) { AddInventoryPetToDeck(deckIndex, nullptr); }
    Base::Ref<PetData> GetPreviousInventoryPet(Base::Ref<PetData> pet);
    Base::Ref<PetData> GetNextInventoryPet(Base::Ref<PetData> pet);
    Base::Ref<PetData> GetPreviousInventoryPetUnlocked(int index);
    Base::Ref<PetData> GetNextInventoryPetUnlocked(int index);

    // Families
    int UnlockedCategories() const { return unlockedCategories; }
    FamilyInfo GetFamilyInfoByCategory(PetCategory category) const;
    PetDatas GetPetsFromCategory(PetCategory category) const;
    PetDatas GetLockedPetsFromCategory(PetCategory category) const;
    bool PlayerHasAnyPetFromCategory(PetCategory category) const;
    void UnlockPetsFromCategory(PetCategory category);
    int GetPetCategoryEffectiveLevels(PetCategory category) const;
    int GetPetCategoryEffectValue(PetCategory category) const;

    // Egg prices
    std::span<const int> GetEggPricesToLevelUpForRarity(PetRarity rarity) const { return prices.ForRarity(rarity); }
    std::span<const int> GetOldEggPricesToLevelUpForRarity(PetRarity rarity) const {
        return v1_prices.ForRarity(rarity);
    }
    int GetEggPriceToLevelUpFromLevel(const PetData& pet, int level) const;
    int GetPriceAtCurrentBaseLevel(const PetData& pet) const;
    int GetPriceAtCurrentBaseLevel(const PetData::Snapshot& snapshot) const;
    // Less the eggs that the pet holds, and so possibly negative.
    int GetPriceToReachBaseLevel(const PetData& pet, int level) const;
    // The profile keeps this JSON, as the record of what the saved levels were bought at.
    std::string SerializeAllCurrentEggPricesToLevelUp() const;
    // A table that the text lacks is the first version's. Throws FormatError for text that is not such JSON.
    EggPriceTables DeserializeAllEggPricesToLevelUp(std::string_view text) const;

    // Sums of one stat effect: the active ones over the deck's slots, the passive ones over all pets.
    int GetActiveStatEffectOverallValue(StatEffect::Effect effect) const;
    int GetPassiveStatEffectOverallValue(StatEffect::Effect effect) const;

    void ResetAllPetDatas();
    void CacheAllPetsLevelValues();
    // For saves from before the tier milestones, when eggs came more easily.
    void MetagoalUpdateReduceSpareEggs();

    void Check() const override;

private:
    int GetBonusPerLevel(PetCategory category) const;
    Base::Ref<PetData> BrowseInventory(int index, int step);

    std::vector<FamilyInfo> _familyInfos;
    Base::Ref<PetDataListScriptable> _allPetDataListScriptable;
    EggPriceTables prices{{1}, {1}, {1}, {1}};
    EggPriceTables v1_prices;
    int _dragonsCategoryEffectValue = 100;
    int _drakesCategoryEffectValue = 100;
    int _blobsCategoryEffectValue = 100;
    int _phoenixesCategoryEffectValue = 100;
    int _wyvernsCategoryEffectValue = 100;
    int _kirinsCategoryEffectValue = 100;
    int _drabbitsCategoryEffectValue = 1;
    int _sylvanCategoryEffectValue = 1;
    int unlockedCategories = 1;  // masks of PetCategory
    int allCategories = 15;

    mutable std::array<PetDatas, kPetRarities.size()> petsByRarity;
    PetDatas _inventoryPets;

    DESCRIBE(PetsList, Engine::Asset, _familyInfos, _allPetDataListScriptable, prices, v1_prices,
             _dragonsCategoryEffectValue, _drakesCategoryEffectValue, _blobsCategoryEffectValue,
             _phoenixesCategoryEffectValue, _wyvernsCategoryEffectValue, _kirinsCategoryEffectValue,
             _drabbitsCategoryEffectValue, _sylvanCategoryEffectValue, unlockedCategories, allCategories,
             PetsUnlockedCount, GetTotalPetsLevel)
};

}  // namespace Game
