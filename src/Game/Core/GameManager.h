#pragma once

#include "Base/BigInteger.h"
#include "Base/Event.h"
#include "Game/Core/AttackDamage.h"
#include "Game/Core/StatEffectTotals.h"
#include "Game/World/AttackHit.h"
#include "Hollowpine/Core/Singleton.h"

namespace Game {

class Biome;
class CollectibleItem;
class EggReward;
class ExtraVoxel;
class PetData;
class PlayerStat;
class Popup;
struct MetagoalRewardData;
class RuneStat;
class TerrainVoxel;
class WorldCore;
struct DestroyedWorldBlocks;
struct TimeSkipInfo;
struct Earnings;
namespace Damage {
struct SwipeRules;
}

// The hub of the running game. Each topic below has a source file of its own, GameManager.Topic.cpp.
class GameManager : public Hollowpine::Singleton<GameManager>, public StatEffectTotals {
    // ---- Start-up, the frame, focus and quitting --------------------------------------------------------------------
public:
    enum class GAME_MODE { NORMAL, SIMULATION };
    static inline GAME_MODE GameMode = GAME_MODE::NORMAL;

    static inline Base::Event<> OnDataLoaded;
    static inline Base::Event<> onGameLoaded;  // the last step of Init: views set themselves up on this
    static inline Base::Event<> onGameReset;
    static inline Base::Event<> onTimeTravelStarted;
    static inline Base::Event<> onTimeTravel;                  // it has ended
    static inline Base::Event<int> onQualityChanged;           // 0 is low, 2 is high
    static inline Base::Event<float> onUIGlowPositionUpdated;  // every frame, from 0 to below 6

    bool piggyBankEnabled = false;
    bool shopBannersEnabled = false;
    bool dialogBoxEnabled = false;

    // Once, after the save has loaded.
    void Init();
    bool GameInitialized() const { return gameInitialized; }
    static bool IsGameMode() { return GameMode == GAME_MODE::NORMAL; }
    static bool IsSimulation() { return GameMode == GAME_MODE::SIMULATION; }
    static bool ShouldUseBackend();
    static bool SimpleTouchReleased();
    // Nothing covers the world.
    static bool IsOnMainScreen();

    // Whole seconds.
    int StartPlayTime() const { return startPlayTime; }
    int SessionTime() const;
    int TotalPlayTime() const { return startPlayTime + SessionTime(); }
    static void CheckSessionStart();
    static void StartSession();

    // All but AppData. Returns once it is on the disk.
    void SaveImmediate();
    static void QuitGame();

    // These two also store the preference.
    static void SetBatterySavingEnabled(bool enabled);
    static void SetQuality(int quality);
    // The stored brightness, in tenths from 0 to 10, dims the picture.
    static void ApplyScreenBrightness();
    int TargetFrameRate() const;
    float CurrentRatio() const { return currentRatio; }
    void SetAspectRatio(float ratio) { currentRatio = ratio; }

private:
    void OnAwake() override;
    void OnDisable() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

    void ApplySettings();
    void AddListeners();
    void RemoveListeners();
    static void InitializeSystems();
    static void RecordVersions();

    void OnPlayerDataDeleted();
    void OnPetSlotUnlocked();
    void OnTierCountChanged();
    void OnBiomeUnlocked(int biomeID);

    std::string assignNewCompanionKeyID;
    float UIGlowSpeed = 3;
    float currentRatio = 0;
    int startPlayTime = 0;
    double resetTime = 0;  // the game time from which this session counts
    bool gameInitialized = false;

    // ---- ConnectionDays: local days on which the game is played, counted from the first time travel -----------------
public:
    static inline Base::Event<> onNewConnectionDay;                  // after the daily resets
    static inline Base::Event<int> onSecondsBeforeNextDayRefreshed;  // every second

    // Any date but the stored one begins a day, an earlier one too.
    void CheckNewConnectionDay();
    // With `endFTUE` the daily deals stay as they are.
    void NewConnectionDay(bool endFTUE);
    // Takes the calendar back to day 1.
    void ResetConnectionDays();
    int SecondsBeforeNextDay() const { return secondsBeforeNextDay; }

private:
    void NewConnectionDay_Internal();
    Engine::Routine NewConnectionDayCoroutine();
    Engine::Routine RefreshNewConnectionDayTimer();

    Engine::RoutineHandle connectionDayWait;
    int secondsBeforeNextDay = 0;

    // ---- TimeTravel: the reset of a run for tesseracts
    // -----------------------------------------------------------------
public:
    // From the page or the popup, with the bonus already chosen. The milestones reached are claimed now, silently;
    // the stone's explosion leads to the reset.
    void StartTimeTravel();
    void CollectTimeTravelReward();
    // The reset itself, in the white of the screen.
    void TimeTravel();
    // The milestones claimed at the start of this time travel, which the reward flow shows after the reset. A restart
    // in between forgets them.
    const std::vector<MetagoalRewardData*>& TimeTravelClaimedMetagoalRewards() const {
        return timeTravelClaimedMetagoalRewards;
    }
    bool TimeTravelPending() const { return timeTravelRoutine.IsRunning(); }

private:
    void AddTimeTravelListeners();
    void RemoveTimeTravelListeners();
    void OnGreastoneExplosion();
    void InstanceOnOnTimeTravelWhiteOverlayCompleted();
    void OnMetagoalRewardFlowClosed(Popup& popup);
    Engine::Routine TimeTravelRoutine();

    std::vector<MetagoalRewardData*> timeTravelClaimedMetagoalRewards;
    Engine::RoutineHandle timeTravelRoutine;
    std::string tesseractsEarnedKeyID;

    // ---- Migrations of older saves ----------------------------------------------------------------------------------
public:
    static void UpdateToMetagoal2022();
    static void UpdatePetLevelsIfEggPricesHaveChanged();

private:
    // These two go by the version that wrote the save, so they come before RecordVersions.
    static void CompensateForMetagoalUpdate();
    static bool NeedsMetagoal2022();

    // ---- Earnings: the arithmetic is in Earnings.h ------------------------------------------------------------------
public:
    static inline Base::Event<> onWarp;

    // Every payment of gold goes through here, so that it is counted.
    static void AddGold(const Base::BigInteger& amount);
    Base::BigInteger GetTotalGoldEarningsFromVoxel(Base::Ref<TerrainVoxel> voxel) const;
    Base::BigInteger GetTotalShardEarningsFromVoxel(Base::Ref<TerrainVoxel> voxel) const;
    Base::BigInteger GetTotalGoldEarningsFromExtraVoxel(Base::Ref<ExtraVoxel> voxel) const;
    Base::BigInteger GetTotalShardEarningsFromExtraVoxel(Base::Ref<ExtraVoxel> voxel) const;
    Base::BigInteger GetShardEarningsFromCurrentTierShardsPercentage(int percentage) const;
    Base::BigInteger GetShardsGatheredFromShardsBiome() const;
    // The gold of a whole world.
    static Base::BigInteger GetOverallVoxelEarningsAtTier(int tier);
    int GetShardFactor() const;
    // The arithmetic, with the bonuses of this moment.
    Earnings GetEarnings() const;
    // What this tier's boss pays, before bonuses.
    const Base::BigInteger& CurrentTierShards() const { return currentTierShards; }
    bool IsOnGoldBiome() const { return isOnGoldBiome; }
    bool IsOnShardsBiome() const { return isOnShardsBiome; }

    float GetEggSpawnProbabilityPercent() const;
    // None when no pet that the player owns can hatch there.
    static std::optional<EggReward> GetEggRewardAtTier(int tier, bool isMysticNest);
    // Keeps one entry a pet.
    static void AddEggReward(std::vector<EggReward>& rewards, const EggReward& reward);
    static int GetTLEItemProbabilityAtTier(int tier);
    static int GetTLEItemRandomIndex();
    static int GetTLEItemDestroyedReward(int index);

private:
    void AddEarningsListeners();
    void RemoveEarningsListeners();
    void RefreshCurrentTierShards();

    void OnTerrainVoxelDeath(TerrainVoxel& voxel, AttackHit::Origin origin);
    void OnExtraVoxelDeath(ExtraVoxel& voxel, AttackHit::Origin origin);
    void OnVoxelHit();
    void OnHit(const AttackHit& hit);
    void OnBiomeSet(Biome& biome, bool load);
    void OnWorldDestroyed(int world, int tier, bool isBoss, int seconds);
    void OnUndisplayedBlocksDestroyed(const DestroyedWorldBlocks& blocks, int worldBlockCount,
                                      AttackHit::Origin origin);
    void OnWorldCoreExplosion(WorldCore& core, int tier, Biome& biome);
    void OnTierSkipped(int newTier);
    void OnCollectibleStartCollect(const CollectibleItem& item);
    void OnEggCollected(const CollectibleItem& item);

    Base::BigInteger currentTierShards;
    bool isOnGoldBiome = false;
    bool isOnShardsBiome = false;

    // ---- StatEffects: the totals of upgrades, pets and runes, and what follows from them ---------------------------
public:
    static inline Base::Event<Base::BigInteger> onOverallTesseractsEarningsChanged;  // at every refresh
    static inline Base::Event<> onCompanionsDetailsRefresh;
    static inline Base::Event<> onUpgradesDiscountRefreshed;  // the discount has changed
    static inline Base::Event<bool> onSwipeBoostToggle;
    static inline Base::Event<bool> onFireAtWillToggle;
    static inline Base::Event<bool> onINeedARaiseToggle;

    // Steps of Init. They need no other system, so the cache can also run on its own.
    void AddStatEffectListeners();
    Engine::Routine KeepCachedValuesFresh();

    // That routine runs it ten times a second.
    void RefreshCachedValues();
    void RefreshGemstonesBlockProbability();

    const Base::BigInteger& OverallSwipePower() const { return overallSwipePower; }
    const Base::BigInteger& OverallTesseractsEarnings() const { return overallTesseractsEarnings; }
    int GemstonesBlockProbability() const { return gemstonesBlockProbability; }
    int OverallGemstoneProbability() const;
    int PlayerSkillPetsDamagesExtraPercent() const { return playerSkillPetsDamagesExtraPercent; }
    int ThunderSwipeExtraDamagePercent() const { return thunderSwipeExtraDamagePercent; }
    int FireAtWillPetsExtraDamagePercent() const { return fireAtWillPetsExtraDamagePercent; }
    int GoldenTouchExtraValuePercent() const { return goldenTouchExtraValuePercent; }
    int GetAllPetsExtraAttackSpeedPercentage() const;
    static int GetTimeTravelTesseractBonusPercent(int timeTravelOption);

    // The power-ups and the temporary boosts switch these.
    bool ThunderSwipeEnabled() const { return thunderSwipeEnabled; }
    void SetSwipeBoostEnabled(bool value);
    bool PetsFireAtWillEnabled() const { return petsFireAtWillEnabled; }
    int FireAtWillPetsExtraAttackSpeedPercentage() const { return fireAtWillPetsExtraAttackSpeedPercentage; }
    void ActivatePetsFireBoost(int extraAttackSpeedPercentage);
    void DeactivatePetsFireBoost();
    bool GoldenTouchEnabled() const { return goldenTouchEnabled; }
    void ActivateINeedARaiseBoost();
    void DeactivateINeedARaiseBoost();
    bool GoldBoostEnabled() const { return goldBoostEnabled; }
    void SetGoldBoostEnabled(bool value) { goldBoostEnabled = value; }
    bool DamageBoostEnabled() const { return damageBoostEnabled; }
    void SetDamageBoostEnabled(bool value) { damageBoostEnabled = value; }

private:
    void RemoveStatEffectListeners();
    void OnPlayerStatUpgraded(const PlayerStat& stat, int levelCount, bool isAuto, const std::string& source);
    void OnRuneLevelChanged(const RuneStat& rune, bool isAuto);
    void OnShardsChanged(const Base::BigInteger& shards);
    void OnTimeTravelOptionChanged();
    void OnPetLevelChanged(PetData& pet);
    void OnPetAddedToDeck(PetData& pet, int deckIndex);
    void OnPetRemovedFromDeck(PetData& pet, int deckIndex);

    void AddPlayerStatEffects();
    void AddPetEffects();
    void AddRuneEffects();
    void RefreshPowerUpUpgrades();
    void RefreshOverallSwipePower();
    void RefreshOverallTesseractsEarnings();

    Base::BigInteger overallSwipePower;
    Base::BigInteger overallTesseractsEarnings;
    int gemstonesBlockProbability = 0;
    int playerSkillPetsDamagesExtraPercent = 0;
    int thunderSwipeExtraDamagePercent = 0;
    int fireAtWillPetsExtraDamagePercent = 0;
    int goldenTouchExtraValuePercent = 0;
    int fireAtWillPetsExtraAttackSpeedPercentage = 0;
    float announcedUpgradesDiscount = 0;
    bool thunderSwipeEnabled = false;
    bool goldenTouchEnabled = false;
    bool petsFireAtWillEnabled = false;
    bool goldBoostEnabled = false;
    bool damageBoostEnabled = false;
    float m_CachedValuesRefreshDelay = 0.1f;

    // ---- Offline: what the pets earn while the player is away, and what a time skip would earn
    // -----------------------
public:
    static inline Base::Event<> onOfflineEarningsGet;  // paid and saved; the popup is queued

    // At start and when focus returns; pays an absence of at least OPMinTime.
    void CheckOfflineProgression();
    void GetOfflineEarnings(int64_t elapsedSeconds);
    // Walks the worlds from where the player stands; changes nothing.
    TimeSkipInfo CalculateTimeSkipRewards(int64_t elapsedSeconds, int swipeHitsPerSecond, int goldsMultiplier,
                                          float eggsMultiplier, float tleCurrencyMultiplier) const;
    // The advert doubles what the last absence paid (2), the diamonds triple it (3).
    void OnOfflineProgressionEarningsMultiplied(int rewardMultiplier);
    // An absence pays at most maxOfflineTime.
    static int64_t CapOfflineTime(int64_t offlineTime);
    const TimeSkipInfo& OfflineRewards() const;

private:
    Engine::Routine CatchFocusLostDateTime();
    void CheckOfflineProgressionUnlessTierSkipPending();

    std::shared_ptr<TimeSkipInfo> offlineRewards;
    std::string offlineEarningsKeyID = "offline_earnings_doubled";
    std::string offlineEarningsTripledKeyID = "offline_earnings_tripled";

    // ---- Damage: the arithmetic is in Damage.h --------------------------------------------------------------------
public:
    // Rolls for a critical hit.
    AttackDamage GetSwipeTouchDamage() const;
    Base::BigInteger GetAverageSwipeDPS(int hitsPerSecond) const;
    Base::BigInteger ApplySwipeCriticalStrengthMultiplierToDamage(const Base::BigInteger& damage) const;
    Base::BigInteger ApplySwipeUltraCritMultiplierToDamage(const Base::BigInteger& damage) const;
    Base::BigInteger ApplyPetsCriticalStrengthMultiplierToDamage(const Base::BigInteger& damage) const;
    Base::BigInteger ApplyPetsUltraCritMultiplierToDamage(const Base::BigInteger& damage) const;
    // What the equipped pets add to the swipe power.
    static Base::BigInteger GetCompanionsSwipeBoost();
    static Base::BigInteger GetEquippedPetsTotalAverageDPS(bool withBoosts);

private:
    Damage::SwipeRules GetSwipeRules() const;

    int swipeUltraCritMultiplier = 10;
    int petsUltraCritMultiplier = 10;

    DESCRIBE(GameManager, Singleton, m_CachedValuesRefreshDelay, swipeUltraCritMultiplier, petsUltraCritMultiplier,
             assignNewCompanionKeyID, tesseractsEarnedKeyID, UIGlowSpeed, GameInitialized, TotalPlayTime,
             SecondsBeforeNextDay, OverallSwipePower, OverallTesseractsEarnings, TargetFrameRate, TimeTravelPending,
             offlineEarningsKeyID, offlineEarningsTripledKeyID)
};

}  // namespace Game
