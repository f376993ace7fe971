#pragma once

#include "Base/DateTime.h"
#include "Game/Data/Design/StepProgression.h"
#include "Game/Pets/PetTypes.h"
#include "QZR/GameData/GameDataRecord.h"

namespace Game {

// An event pet on sale for event currency.
struct PetOffer {
    int petId = 0;
    int unlockPrice = 0;

    DESCRIBE_RECORD(PetOffer, petId, unlockPrice)
};

// One card of the event shop's list of pets.
struct TLEPetOfferInfo {
    int petID = 0;
    int eggQuantity = 0;
    int eggPurchasePrice = 0;
    int firstPurchasePrice = 0;
};

// The design of the time-limited event. The field names are the file's keys, misspellings included. Prices and amounts
// are event currency unless they say otherwise.
struct TLEParametersData : QZR::GameData::GameDataRecord {
    const std::vector<PetOffer>& GetOrderedUnlockablePetOffers() const { return orderedUnlockablePetOffers; }
    const std::vector<int>& GetAllTLEPetIds() const { return allTLEPetIds; }
    float GetDiamondsToTLECurrencyConversionRate() const { return diamondsToTLECConversionRate; }

    // A world item's index picks both its look and its worth.
    int GetTLEItemRandomIndex() const;
    // The index is clamped. Without any item this logs an error and gives 0.
    int GetTLEItemRewardAmount(int index) const;

    // These throw RangeError for a value that is no rarity, and for an offer other than 1 to 3.
    int GetEggsPriceFromRarity(PetRarity rarity) const;
    int GetEggsAmountFromRarity(PetRarity rarity) const;
    int GetShopTLEKeyOfferPrice(int offerIndex) const;

    // Halves go to the even neighbour.
    int ConvertDiamondsIntoTLECurrency(int diamonds) const;
    int ConvertTLECurrencyIntoDiamonds(int amount) const;

    std::string TLEEventName;

    // The backend's event replaces these five. The dates are UTC.
    std::string TLERequiredVersion;
    Base::DateTime TLEStartDate;
    Base::DateTime TLEAnnoucementEndDate;
    Base::DateTime TLELootEndDate;
    Base::DateTime TLECompleteEndDate;

    // Items in the world
    std::vector<int> TLEItemDestroyedRewardAmount;
    StepProgression TLEItemSpawnChanceRate;  // percent, by tier

    // Pets
    std::vector<int> allTLEPetIds;
    std::vector<PetOffer> orderedUnlockablePetOffers;
    std::vector<int> boostedPetsIds;

    // The event shop
    int shopTLEKeyOffer1Price = 0;
    int shopTLEKeyOffer2Price = 0;
    int shopTLEKeyOffer3Price = 0;
    float diamondsToTLECConversionRate = 2;
    int commonEggsPrice = 0;
    int commonEggsAmount = 0;
    int rareEggsPrice = 0;
    int rareEggsAmount = 0;
    int epicEggsPrice = 0;
    int epicEggsAmount = 0;
    int legendaryEggsPrice = 0;
    int legendaryEggsAmount = 0;

    // The offers to unlock or level up all its pets, priced in diamonds
    int commonDiamondUnlockPrice = 0;
    int rareDiamondUnlockPrice = 0;
    int epicDiamondUnlockPrice = 0;
    int legendaryDiamondUnlockPrice = 0;
    int unlockAllPrice = 0;
    int levelUpAllOfferPrice = 0;
    int levelUpAllMinLevelCommon = 0;
    int levelUpAllMinLevelRare = 0;
    int levelUpAllMinLevelEpic = 0;
    int levelUpAllMinLevelLegendary = 0;
    int unlockAllOfferTimeLimit = 0;
    int levelUpAllOfferTimeLimit = 0;

    // What the ordinary offers add during the loot phase
    int freeEggsOfferTLERewardAmount = 0;
    int freeRareEggsOfferTLERewardAmount = 0;
    int freeDiamondsOfferTLERewardAmount = 0;
    int diamondsOffer1TLERewardAmount = 0;
    int diamondsOffer2TLERewardAmount = 0;
    int diamondsOffer3TLERewardAmount = 0;
    int diamondsOffer4TLERewardAmount = 0;
    int diamondsOffer5TLERewardAmount = 0;
    int diamondsOffer6TLERewardAmount = 0;
    int timeLimitedStarterPackTLERewardAmount = 0;
    int tempBoostTLERewardAmount = 0;

    // The exchange of diamonds
    int adjustableTLEOfferStartAmount = 0;
    int adjustableTLEOfferAddAmount = 0;

    std::string eventNameKey;
    std::string unlockableFamilyNameKey;
    std::string unlockableFamilyNamePluralKey;
    std::string currencyNameKey;
    std::string currencyNamePluralKey;
    std::string tabNameKey;

    DESCRIBE(TLEParametersData, GameDataRecord, TLEEventName, TLERequiredVersion, TLEStartDate, TLEAnnoucementEndDate,
             TLELootEndDate, TLECompleteEndDate, TLEItemDestroyedRewardAmount, TLEItemSpawnChanceRate, allTLEPetIds,
             orderedUnlockablePetOffers, boostedPetsIds, shopTLEKeyOffer1Price, shopTLEKeyOffer2Price,
             shopTLEKeyOffer3Price, diamondsToTLECConversionRate, commonEggsPrice, commonEggsAmount, rareEggsPrice,
             rareEggsAmount, epicEggsPrice, epicEggsAmount, legendaryEggsPrice, legendaryEggsAmount,
             commonDiamondUnlockPrice, rareDiamondUnlockPrice, epicDiamondUnlockPrice, legendaryDiamondUnlockPrice,
             unlockAllPrice, levelUpAllOfferPrice, levelUpAllMinLevelCommon, levelUpAllMinLevelRare,
             levelUpAllMinLevelEpic, levelUpAllMinLevelLegendary, unlockAllOfferTimeLimit, levelUpAllOfferTimeLimit,
             freeEggsOfferTLERewardAmount, freeRareEggsOfferTLERewardAmount, freeDiamondsOfferTLERewardAmount,
             diamondsOffer1TLERewardAmount, diamondsOffer2TLERewardAmount, diamondsOffer3TLERewardAmount,
             diamondsOffer4TLERewardAmount, diamondsOffer5TLERewardAmount, diamondsOffer6TLERewardAmount,
             timeLimitedStarterPackTLERewardAmount, tempBoostTLERewardAmount, adjustableTLEOfferStartAmount,
             adjustableTLEOfferAddAmount, eventNameKey, unlockableFamilyNameKey, unlockableFamilyNamePluralKey,
             currencyNameKey, currencyNamePluralKey, tabNameKey)
};

}  // namespace Game
