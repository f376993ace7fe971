#pragma once

#include "Base/BigInteger.h"
#include "Base/Event.h"
#include "Game/Core/AttackDamage.h"
#include "Game/Core/StatEffectTotals.h"
#include "Hollowpine/Core/Singleton.h"

namespace Game {

class PetData;
class PlayerStat;
class RuneStat;
namespace Damage {
struct SwipeRules;
}

// The hub of the running game. Each topic below has a source file of its own, GameManager.Topic.cpp.
class GameManager : public Hollowpine::Singleton<GameManager>, public StatEffectTotals {
    // ---- Start-up -------------------------------------------------------------------------------------------------
public:
    static inline Base::Event<> onGameLoaded;
    static inline Base::Event<> onNewConnectionDay;  // after the day's missions have been drawn
    static inline Base::Event<> onTimeTravelStarted;

    // Once, after the save has loaded.
    void Init();
    bool GameInitialized() const { return gameInitialized; }

private:
    void OnDisable() override;

    bool gameInitialized = false;

    // ---- StatEffects: the totals of upgrades, pets and runes, and what follows from them ---------------------------
public:
    static inline Base::Event<Base::BigInteger> onOverallTesseractsEarningsChanged;  // at every refresh
    static inline Base::Event<> onCompanionsDetailsRefresh;
    static inline Base::Event<> onUpgradesDiscountRefreshed;  // the discount has changed
    static inline Base::Event<bool> onSwipeBoostToggle;
    static inline Base::Event<bool> onFireAtWillToggle;
    static inline Base::Event<bool> onINeedARaiseToggle;

    // Runs ten times a second by itself.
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
    void AddStatEffectListeners();
    void RemoveStatEffectListeners();
    void OnPlayerStatUpgraded(const PlayerStat& stat, int levelCount, bool isAuto, const std::string& source);
    void OnRuneLevelChanged(const RuneStat& rune, bool isAuto);
    void OnPetLevelChanged(PetData& pet);
    void OnPetAddedToDeck(PetData& pet, int deckIndex);
    void OnPetRemovedFromDeck(PetData& pet, int deckIndex);

    Engine::Routine KeepCachedValuesFresh();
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
             GameInitialized, OverallSwipePower, OverallTesseractsEarnings)
};

}  // namespace Game
