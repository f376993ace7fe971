#pragma once

#include "Game/Data/Design/PrestigeTierCount.h"
#include "Game/Data/PlayerStat.h"
#include "Game/PowerUps/Runes/RuneStatData.h"
#include "QZR/GameData/GameDataRecord.h"

namespace Game {

// The game's tunable numbers, and the player's settings. The field names are the file's keys, misspellings included.
// Times are seconds unless the name says otherwise.
struct GameParametersData : QZR::GameData::GameDataRecord {
    // Keys of the preferences. The last two also name volumes of the audio mixer.
    static constexpr const char* pp_music = "music";
    static constexpr const char* pp_sounds = "sounds";
    static constexpr const char* pp_giftBoxSound = "giftBoxSound";
    static constexpr const char* pp_vibrationsEnabled = "vibrationsEnabled";
    static constexpr const char* pp_quality = "quality";
    static constexpr const char* pp_batterySaving = "batterySaving";
    static constexpr const char* pp_notifications = "notifications";
    static constexpr const char* pp_cloudSaving = "cloudSaving";
    static constexpr const char* pp_screenBrightness = "screenBrightness";
    static constexpr const char* pp_tierSkipAdsNumber = "tierSkipAdsNumber";
    static constexpr const char* pp_LoggedInIdKey = "HasLoggedIn";
    static constexpr const char* pp_IsCheater = "IsCheater";
    static constexpr const char* pp_IsFileChangerCheater = "IsFileChangerCheater";
    static constexpr const char* pp_AppDataHashcode = "AppDataHashcode";
    static constexpr const char* pp_PlayerDataHashcode = "PlayerDataHashcode";
    static constexpr const char* pp_StatisticsDataHashcode = "StatisticsDataHashcode";
    static constexpr const char* pp_WorldDataHashcode = "WorldDataHashcode";
    static constexpr const char* pp_TimeDataHashcode = "TimeDataHashcode";
    static constexpr const char* pp_AppleUserIdKey = "AppleUserId";
    static constexpr const char* pp_AppleUserIdentityToken = "AppleUserIdentityToken";
    static constexpr const char* pp_backendRefreshToken = "BackendRefreshToken";
    static constexpr const char* pp_language = "Language";
    static constexpr const char* pp_backendOnlineInit = "BackendInitOnline";
    static constexpr const char* amp_musicVolume = "musicVolume";
    static constexpr const char* amp_soundsVolume = "soundsVolume";

    // The settings, read from the preferences at every call.
    static bool MusicEnabled();
    static bool SoundsEnabled();
    static bool GiftBoxSoundEnabled();
    static bool NotificationsEnabled();
    static bool BatterySavingEnabled();
    static bool CloudSavingEnabled();
    static int Quality();
    static int ScreenBrightness();
    // -1 while no tier-skip offer is pending.
    static int TierSkipAdsNumber();
    static int GetUserLanguage();

    int DailyMissionsCount() const {
        return dailyMissionsEasyCount + dailyMissionsMediumCount + dailyMissionsHardCount;
    }
    // The remote setting, which always replaces the file's value.
    int TempBoostExtendDuration();
    // That part of the highest tier reached, cut to whole tiers.
    static int GetTierByPercent(int percent);
    // The tiers that the tier-skip offer grants after so many adverts.
    int GetTierByAdsNumber(int adNumber) const;
    // Throws RangeError for a slot that the deck does not have.
    int GetPetSlotPrice(int slotIndex) const;
    // Null when no entry has that ID.
    const RuneStatData* GetRuneStatData(int runeID) const;
    const PlayerStatData* GetPlayerStatData(int playerStatDataID) const;

    // The session
    int minSessionDelay = 300;
    bool useBackendServices = true;

    // Time travel; the bonuses are percentages
    int postGreatstoneExplosionDelay = 2;
    int whiteOverlayTransitionDuration = 4;
    int whiteOverlayDuration = 2;
    int timeTravelTesseractsBonus01 = 25;
    int timeTravelTesseractsBonus02 = 100;
    int timeTravelTesseractsBonus02Cost = 50;

    // Pets and eggs
    std::vector<int> companionSlotPrices;  // diamonds, by deck slot
    int firstEggTier = 2;
    int firstEggWorld = 3;
    int firstEggPetDataID = 0;
    int eggProbability = 1;

    // Offline progression
    int OPMinTime = 300;
    int OPMaxTimeToKillBoss = 60;
    int maxOfflineTime = 10800;
    int offlingeGoldsMultiplier = 20;
    int offlineEggsMultiplier = 50;
    int offlineTLECurrencyMultiplier = 50;
    int bossHPPercentageToStun = 80;

    // Daily missions
    int dailyMissionsEasyCount = 2;
    int dailyMissionsMediumCount = 2;
    int dailyMissionsHardCount = 1;
    int dailyMissionsGlobalReward = 20;
    int dailyMissionsGlobalTLEReward = 50;

    // The tier-skip offer
    int minimumTierReachForSkipPopup = 100;
    int tierSkipPercentageBonus = 10;

    // When events and offers first show themselves
    int tleWelcomePrestigeRequired = 1;
    int telWelcomeTierRequired = 5;
    int pfoPackPrestigeRequired = 1;
    int pfoPackTierRequired = 7;
    std::vector<PrestigeTierCount> timeLimitedStarterPackAutoDisplayedAtPrestigeTierCounts;

    // Special biomes, as they are described to the player
    int treasureRealmGoldMultiplier = 10;
    int warpZoneSkipCount = 10;

    // Free diamonds
    int maxFreeDiamondsOffersPerDay = 2;
    int freeDiamondsOfferAmountGiven = 25;

    // The time skip
    int timeSkipDuration = 900;
    int timeSkipHCCost = 15;
    int timeSkipSwipeHitsPerSecond = 5;
    int timeSkipEggsMultiplier = 50;
    int timeSkipTLECurrencyMultiplier = 50;
    int timeSkipPrestigesNeededToUnlock = 3;
    int timeSkipTierNeededToUnlock = 5;

    // Social rewards
    int socialRewardAmount = 20;
    int facebookLoginAmount = 50;

    // The custom eggs pack; discounts are percentages, and prices are for one egg
    int customEggPromoPackMinTimeTravels = 1;
    int customEggPromoPackLastDisplayMinTime = 1800;
    int customEggPromoPackLastIAPBoughtMinTime = 86400;
    int customEggPromoPackMinSessionTime = 60;
    int customEggPromoPackTimerDuration = 20;
    int customEggPromoPackMinNeededEggPercentage = 50;
    int customEggPromoPackMinNeededEggAmount = 5;
    int customEggPromoPackMinDiscount = 30;
    int customEggPromoPackMaxDiscount = 80;
    int customEggPromoPackDiscountInterval = 10;
    int customEggPromoPackCommonEggsPrice = 10;
    int customEggPromoPackRareEggsPrice = 20;
    int customEggPromoPackEpicEggsPrice = 50;
    int customEggPromoPackLegendaryEggsPrice = 100;
    int customEggPromoPackPassCountdownDuration = 3;

    // The shop and the profile
    int shopPromotionOffersHighestTierRequired = 25;
    int nbHoursToBuyTimeLimitedStarterPack = 24;
    int startDiamonds = 70;
    int companionsLoadoutsCount = 0;
    int paymentConfirmationThreshold = 200;

    // Boosts and power-ups
    int tempBoostExtendDuration = 900;  // see TempBoostExtendDuration
    int allTempBoosActivatedShardFactor = 2;
    int tempBoostMaxDuration = 7200;
    float powerUpsSelfTriggerMinDelay = 10;
    float powerUpsSelfTriggerMaxDelay = 20;

    // Upgrades
    std::vector<RuneStatData> runeStatDatas;
    std::vector<PlayerStatData> playerStatDatas;

    // Part of the file format; no rule reads them
    int TLEItemProbability = 1;
    int OPBossHPMultiplier = 2;
    int metagaolTierLimit = 1500;

    DESCRIBE(GameParametersData, GameDataRecord, minSessionDelay, useBackendServices, postGreatstoneExplosionDelay,
             whiteOverlayTransitionDuration, whiteOverlayDuration, timeTravelTesseractsBonus01,
             timeTravelTesseractsBonus02, timeTravelTesseractsBonus02Cost, companionSlotPrices, firstEggTier,
             firstEggWorld, firstEggPetDataID, eggProbability, TLEItemProbability, OPMinTime, OPBossHPMultiplier,
             OPMaxTimeToKillBoss, maxOfflineTime, offlingeGoldsMultiplier, offlineEggsMultiplier,
             offlineTLECurrencyMultiplier, bossHPPercentageToStun, dailyMissionsEasyCount, dailyMissionsMediumCount,
             dailyMissionsHardCount, dailyMissionsGlobalReward, dailyMissionsGlobalTLEReward,
             minimumTierReachForSkipPopup, tierSkipPercentageBonus, tleWelcomePrestigeRequired, telWelcomeTierRequired,
             pfoPackPrestigeRequired, pfoPackTierRequired, timeLimitedStarterPackAutoDisplayedAtPrestigeTierCounts,
             treasureRealmGoldMultiplier, warpZoneSkipCount, maxFreeDiamondsOffersPerDay, freeDiamondsOfferAmountGiven,
             timeSkipDuration, timeSkipHCCost, timeSkipSwipeHitsPerSecond, timeSkipEggsMultiplier,
             timeSkipTLECurrencyMultiplier, timeSkipPrestigesNeededToUnlock, timeSkipTierNeededToUnlock,
             socialRewardAmount, facebookLoginAmount, customEggPromoPackMinTimeTravels,
             customEggPromoPackLastDisplayMinTime, customEggPromoPackLastIAPBoughtMinTime,
             customEggPromoPackMinSessionTime, customEggPromoPackTimerDuration,
             customEggPromoPackMinNeededEggPercentage, customEggPromoPackMinNeededEggAmount,
             customEggPromoPackMinDiscount, customEggPromoPackMaxDiscount, customEggPromoPackDiscountInterval,
             customEggPromoPackCommonEggsPrice, customEggPromoPackRareEggsPrice, customEggPromoPackEpicEggsPrice,
             customEggPromoPackLegendaryEggsPrice, customEggPromoPackPassCountdownDuration,
             shopPromotionOffersHighestTierRequired, nbHoursToBuyTimeLimitedStarterPack, startDiamonds,
             companionsLoadoutsCount, tempBoostExtendDuration, allTempBoosActivatedShardFactor,
             paymentConfirmationThreshold, metagaolTierLimit, tempBoostMaxDuration, powerUpsSelfTriggerMinDelay,
             powerUpsSelfTriggerMaxDelay, runeStatDatas, playerStatDatas)
};

}  // namespace Game
