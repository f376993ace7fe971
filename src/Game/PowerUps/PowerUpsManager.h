#pragma once

#include "Base/Event.h"
#include "Game/PowerUps/PowerUp.h"
#include "Hollowpine/Core/Singleton.h"

#include <list>
#include <vector>

namespace Game {

class PlayerStat;
struct MetagoalRewardDataContainer;

// Restores the five power-ups from the profile, starts their runs and steps them in the fixed step, drives each
// through use and cooldown, skips cooldowns, cancels runs on a time travel, unlocks power-ups from milestones, and
// writes their records back into the profile.
class PowerUpsManager : public Hollowpine::Singleton<PowerUpsManager> {
public:
    enum class PowerUpSlotIndex { None = -1, First = 0, Second = 1, Third = 2, Fourth = 3, Fifth = 4 };
    enum class CooldownSkipReason : uint8_t { Ad = 0, HC = 1, Cheat = 2, SelfTrigger = 3 };

    static constexpr int skipWithAdsLimit = 2;  // a day
    static constexpr float kDefaultHCCostRefreshInterval = 600;

    static inline Base::Event<> onInitialized;
    static inline Base::Event<PowerUp&> onPowerUpStart, onPowerUpResume, onPowerUpWaitForUse, onPowerUpInUse,
        onPowerUpEndUse, onPowerUpStartCooldown, onPowerUpEndCooldown, onPowerUpBecomeAvailable, onPowerUpUnlock,
        onPowerUpAdCooldownSkipWatched, onPowerUpHCCooldownSkipped, onPowerUpCooldownSkipped;

    // Once the profile has loaded: GameManager::Init.
    void Initialize();

    void UsePowerUp(PowerUp& powerUp);
    void UsePowerUp(PowerUpSlotIndex slot);
    void UsePowerUp(PowerUpID id);
    void SkipCooldown(PowerUp& powerUp, CooldownSkipReason reason);
    bool CanSkipWithAd() const { return AdsWatched() < skipWithAdsLimit; }
    int AdsWatched() const;
    Base::DateTime LastCooldownSkipAdWatchedTime() const;
    // What a claimed milestone does.
    void UnlockPowerUp(PowerUp& powerUp);
    void UnlockPowerUp(PowerUpID id);

    Base::Ref<PowerUp> GetPowerUp(PowerUpID id) const;
    Base::Ref<PowerUp> GetPowerUpFromSlot(PowerUpSlotIndex slot) const;
    int GetSlotIndex(PowerUpID id) const;
    int GetSlotIndex(const PowerUp& powerUp) const;
    Base::Ref<PlayerStat> GetPowerValue(PowerUpSlotIndex slot) const;
    Base::Ref<PlayerStat> GetPowerValue(PowerUpID id) const;
    static const MetagoalRewardDataContainer& GetMetagoalRewardDataContainer();
    // The tier of the milestone that unlocks it; -1 when none does.
    static int UnlockTier(const PowerUp& powerUp);

    const std::vector<Base::Ref<PowerUp>>& PowerUps() const { return powerUps; }
    float HCCostRefreshInterval() const { return hCCostRefreshInterval; }
    bool IsInitialized() const { return initialized; }
    bool AnyPowerUpRunning() const { return !runningPowerUps.empty(); }
    bool IsRunning(const PowerUp& powerUp) const;

private:
    struct RunningPowerUp {
        Base::Ref<PowerUp> powerUp;
        Engine::Routine routine;
    };

    void OnDestroy() override;
    void FixedUpdate() override;

    void InitPowerUp(PowerUp& powerUp);
    void ResumePowerUp(PowerUp& powerUp, float startExecutionTime);
    void UpdateRunningPowerUps();
    void CheckPowerUpsWantedState();
    void SetPowerUpState(PowerUp& powerUp, PowerUpState state);
    void EndUse(PowerUp& powerUp, bool canceled);
    void StartCooldown(PowerUp& powerUp);
    void CheckCooldown(PowerUp& powerUp);
    void EndCooldown(PowerUp& powerUp);
    static void Save(const PowerUp& powerUp);

    void OnTimeTravel();
    void OnPowerUpUnlocked(PowerUpID id) { UnlockPowerUp(id); }
    void OnPowerUpSelfTriggered();
    static void LogRefusal();

    std::vector<Base::Ref<PowerUp>> powerUps;
    float hCCostRefreshInterval = kDefaultHCCostRefreshInterval;
    // A list, so that a run started while another is stepped moves nothing.
    std::list<RunningPowerUp> runningPowerUps;
    bool initialized = false;

    DESCRIBE(PowerUpsManager, Singleton, powerUps, hCCostRefreshInterval, IsInitialized, AnyPowerUpRunning, PowerUps)
};

}  // namespace Game
