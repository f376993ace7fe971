#pragma once

#include "Base/Event.h"
#include "Game/Data/Saving/IBaseData.h"
#include "Game/Data/Saving/SaveRecords.h"
#include "Game/Data/Statistics/Statistic.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

class Achievement;
class Achievement_BiomeFound;
class Biome;
class DailyMission;

// Counts what the player does: over a lifetime, since the last time travel, and today. It also keeps the day's
// missions and the levels of the achievements. Nothing here saves by itself.
class StatisticsData : public Hollowpine::SingletonScriptableObject<StatisticsData>, public IBaseData {
    // ---- Counters -------------------------------------------------------------------------------------------------
public:
    static inline Base::Event<int> onEggsCollectedAdded;        // before the total changes
    static inline Base::Event<int> onGiftBoxesOpenedIncreased;  // after it has
    static inline Base::Event<int, int> onBiomesFoundChanged;   // biome, times found
    static inline Base::Event<Base::BigInteger> onTotalDamageChanged;
    static inline Base::Event<Base::BigInteger> onOverallGoldEarnedChanged;
    static inline Base::Event<Base::BigInteger> onOverallTesseractsEarnedChanged;

    StatisticsData();

    int Get(Statistic statistic) const { return counters[static_cast<size_t>(statistic)]; }
    // Raises the change event even when the value stays the same.
    void Set(Statistic statistic, int value);
    // Also feeds the counter's twin for the current run, if it has one.
    void Add(Statistic statistic, int amount);
    // Throws for a silent counter.
    static Base::Event<int>& ChangeEvent(Statistic statistic);

    // The same by name, for each row of Statistic.h: BlocksHit(), SetBlocksHit(value), IncreaseBlocksHit(),
    // AddBlocksHit(amount) and onBlocksHitChanged.
    // clang-format off
#define ORBIX_OPERATIONS(Name)                                                                                         \
    int Name() const { return Get(Statistic::Name); }                                                                  \
    void Set##Name(int value) { Set(Statistic::Name, value); }                                                         \
    void Increase##Name() { Add(Statistic::Name, 1); }                                                                 \
    void Add##Name(int amount) { Add(Statistic::Name, amount); }
#define ORBIX_OPERATIONS_AND_EVENT(Name) ORBIX_OPERATIONS(Name) static inline Base::Event<int> on##Name##Changed;
    ORBIX_STATISTICS(ORBIX_OPERATIONS_AND_EVENT, ORBIX_OPERATIONS)
#undef ORBIX_OPERATIONS
#undef ORBIX_OPERATIONS_AND_EVENT
    // clang-format on

    void IncreaseDailyPowerUpUse() { IncreaseDailyUsedPowerUps(); }
    void AddDailyPowerUpUse(int amount) { AddDailyUsedPowerUps(amount); }
    void SetPurchaseOnceInTheBox(int value) { SetPurchaseOnceInTheShop(value); }
    void IncreasePurchaseOnceInTheBox() { IncreasePurchaseOnceInTheShop(); }
    void IncreaseSpecialBiomeEncountered() { IncreaseSpecialBiomeEncounteredInCurrentRun(); }
    void IncreaseTierSkipped(int tierSkipped);
    // Counts the levels of all runes anew.
    void GetTotalRuneLevels();

    const Base::BigInteger& TotalDamage() const { return totalDamage; }
    void SetTotalDamage(const Base::BigInteger& value);
    void AddTotalDamage(const Base::BigInteger& damage) { SetTotalDamage(totalDamage + damage); }
    const Base::BigInteger& OverallGoldEarned() const { return overallGoldEarned; }
    void SetOverallGoldEarned(const Base::BigInteger& value);
    void AddOverallGoldEarned(const Base::BigInteger& amount) { SetOverallGoldEarned(overallGoldEarned + amount); }
    const Base::BigInteger& OverallTesseractsEarned() const { return overallTesseractsEarned; }
    void SetOverallTesseractsEarned(const Base::BigInteger& value);
    void AddOverallTesseractsEarned(const Base::BigInteger& amount);

    // By biome id. The two writers throw RangeError for any other number.
    const std::vector<int>& BiomesFound() const { return biomesFound; }
    void SetBiomeFound(int biomeID, int value);
    void IncreaseBiomeFound(int biomeID);

    // Counts the travel and zeroes the counters of the run.
    void TimeTravel();
    void ResetDailyCounters();
    // A cheat.
    void CompleteAllDailyMissions();

private:
    int& TimesFound(int biomeID);

    std::array<int, kStatisticCount> counters{};
    Base::BigInteger totalDamage;
    Base::BigInteger overallGoldEarned;
    Base::BigInteger overallTesseractsEarned;
    std::vector<int> biomesFound;

    // ---- Missions -------------------------------------------------------------------------------------------------
public:
    // One entry a slot, which may be empty.
    const std::vector<Base::Ref<DailyMission>>& CurrentDailyMissions() const { return currentDailyMissions; }
    const std::vector<BaseData::DailyMissionData>& DailyMissionDatas() const { return dailyMissionDatas; }
    std::vector<int> GetDailyMissionsIDs() const;
    static Base::Ref<DailyMission> GetDailyMissionByID(int ID);
    void RandomizeNewDailyMissions();

    // Collected or not.
    bool AnyDailyMissionRewardIsReady() const;
    bool CheckDailyMissionRewardCollected(const DailyMission& dailyMission) const;
    void SetDailyMissionRewardCollected(const DailyMission& dailyMission);
    int DailyMissionsRewardCollectedCount() const;
    // The reward for finishing all of the day's missions.
    bool DailyMissionsGlobalRewardCollected() const { return dailyMissionsGlobalRewardCollected; }
    void SetDailyMissionsGlobalRewardCollected(bool collected) { dailyMissionsGlobalRewardCollected = collected; }

private:
    static int DailyMissionsCount();
    void ClearDailyMissions();
    void RestoreDailyMissions(std::string_view saved);
    void AssignDifficulties();

    // Of the same length, slot by slot.
    std::vector<Base::Ref<DailyMission>> currentDailyMissions;
    std::vector<BaseData::DailyMissionData> dailyMissionDatas;
    bool dailyMissionsGlobalRewardCollected = false;

    // ---- Achievements ---------------------------------------------------------------------------------------------
public:
    struct CounterAchievement {
        Base::Ref<Achievement> StatisticsData::* field;
        Statistic statistic;
        std::string_view levelKey;
    };

    // The sixteen, in the order of the save and of the screen.
    static std::span<const CounterAchievement> CounterAchievements();
    Base::Ref<Achievement_BiomeFound> GetBiomeFoundAchievement(Base::Ref<Biome> biome) const;
    bool AnyAchievementRewardIsReady() const;

    Base::Ref<Achievement> achievementBlocksDestroyed;
    Base::Ref<Achievement> achievementBossesDefeated;
    Base::Ref<Achievement> achievementCriticalHits;
    Base::Ref<Achievement> achievementUpgradesPurchased;
    Base::Ref<Achievement> achievementGemstonesBlocksDestroyed;
    Base::Ref<Achievement> achievementEggsCollected;
    Base::Ref<Achievement> achievementHighestTierReached;
    Base::Ref<Achievement> achievementTimeTravels;
    Base::Ref<Achievement> achievementAdsWatched;
    Base::Ref<Achievement> achievementGiftBoxesOpened;
    Base::Ref<Achievement> achievementDailyMissionsCompleted;
    Base::Ref<Achievement> achievementDailyRewardsCollected;
    Base::Ref<Achievement> achievementTempBoostsActivated;
    Base::Ref<Achievement> achievementPowerUpUsed;
    Base::Ref<Achievement> achievementPowerUpCooldownSkipped;
    Base::Ref<Achievement> achievementPowerUpBlocksDestroyed;
    std::vector<Base::Ref<Achievement_BiomeFound>> biomesFoundAchievements;  // by biome id

private:
    std::vector<int> BiomesFoundLevels() const;
    void SetBiomesFoundLevels(std::span<const int> levels);
    void ResetAchievements();

    // ---- Saving ---------------------------------------------------------------------------------------------------
public:
    static inline Base::Event<> onStatisticsDataDeleted;

    // Sizes the mission slots and the biome counts from the design data. Whatever needs them calls it first.
    void CacheData();
    // A new player's values, but for the day's power-ups and the egg offers bought.
    void ResetData();
    // Raises its event whatever `fireEvent` says.
    void DeleteData(bool fireEvent) override;
    SaveDictionary GetDictionaryToSerialize() override;

private:
    struct SavedValue;

    static const std::vector<SavedValue>& SaveLayout();
    SaveDictionary DefaultDictionary() const override;
    void Apply(const SaveDictionary& data) override;
    void CacheDataOnce();

    bool dataCached = false;

#define ORBIX_PROPERTY(Name) Name, Set##Name,
    // More members than one round of expansion takes.
    ORBIX_EXPAND(DESCRIBE(StatisticsData, Engine::Asset, achievementBlocksDestroyed, achievementBossesDefeated,
                          achievementCriticalHits, achievementUpgradesPurchased, achievementGemstonesBlocksDestroyed,
                          achievementEggsCollected, achievementHighestTierReached, achievementTimeTravels,
                          achievementAdsWatched, achievementGiftBoxesOpened, achievementDailyMissionsCompleted,
                          achievementDailyRewardsCollected, achievementTempBoostsActivated, achievementPowerUpUsed,
                          achievementPowerUpCooldownSkipped, achievementPowerUpBlocksDestroyed, biomesFoundAchievements,
                          TotalDamage, OverallGoldEarned, OverallTesseractsEarned, DailyMissionsRewardCollectedCount,
                          ORBIX_STATISTICS(ORBIX_PROPERTY, ORBIX_PROPERTY) DailyMissionsGlobalRewardCollected))
#undef ORBIX_PROPERTY
};

}  // namespace Game
