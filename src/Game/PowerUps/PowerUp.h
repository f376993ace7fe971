#pragma once

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Routines/Routine.h"
#include "Game/PowerUps/PowerUpID.h"
#include "Game/PowerUps/PowerUpSavableData.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Game {

// One of the five power-ups that the player fires from the HUD: its design values, and the state of its current or
// last run, which PowerUpsManager drives and saves. A subclass for each kind supplies what the run does.
class PowerUp : public Engine::Asset {
public:
    using PowerUpState = Game::PowerUpState;
    // When the cooldown counts from: the start of use, or its end.
    enum class PowerUpType { Instant = 0, Lasting = 1 };

    // Each kind raises its own words at the steps of its run; "canceled" when a time travel ends it.
    Base::Event<const std::string&> onPowerUpStateChanged;

    PowerUpID ID() const { return id; }
    std::string DisplayName() const;
    std::string Description() const;
    Base::Ref<Engine::Sprite> Art() const { return art; }
    PowerUpType Type() const { return powerUpType; }
    PowerUpState State() const { return state; }
    PowerUpState WantedState() const { return wantedState; }
    bool IsUnlocked() const { return isUnlocked; }
    // Unlocking goes through the manager, which saves and announces it. For the developer's controls.
    bool Unlocked() const { return isUnlocked; }
    void SetUnlocked(bool unlocked);
    bool CooldownNeedsToBeSkipped() const { return cooldownNeedsToBeSkipped; }
    float BaseCooldown() const { return cooldown; }
    float BaseDuration() const { return baseDuration; }
    int CooldownSkipHCCostPerInterval() const { return cooldownSkipHCCostPerInterval; }
    float CurrentInUseExecutionTime() const { return currentInUseExecutionTime; }
    float CurrentWaitingExecutionTime() const { return currentWaitingExecutionTime; }

    // Seconds; the kinds take their reductions and bonuses off these.
    virtual float Cooldown() const { return cooldown; }
    virtual float EffectDuration() const { return baseDuration; }
    virtual float TotalDuration() const { return EffectDuration(); }
    // One run, stepped once a fixed step by the manager. A resumed run starts with the in-use time it had.
    virtual Engine::Routine PowerUpRoutine(float startExecutionTime);
    // The run has ended, by itself or cancelled by a time travel.
    virtual void OnStop(bool /*canceled*/) {}

    // A time ahead of now (a clock set back) is pulled back to now, and kept so.
    Base::DateTime LastEndUseTime();
    Base::DateTime NextAvailableTime();
    // Negative once the cooldown has passed.
    Base::TimeSpan RemainingCooldownTimeSpan();
    Base::TimeSpan CurrentCooldownElapsed();
    // 1 for a power-up without duration.
    float CurrentExecutionCompletionRatio() const;
    int CurrentSkipCooldownHCCost();
    bool IsUsable() const { return isUnlocked && state == PowerUpState::Available; }

    void SetState(PowerUpState value, bool overrideWantedState);
    void AskForState(PowerUpState value) { wantedState = value; }
    void SetCooldownNeedsToBeSkipped(bool value) { cooldownNeedsToBeSkipped = value; }
    void SetCurrentInUseExecutionTime(float seconds) { currentInUseExecutionTime = seconds; }
    void AddInUseExecutionTime(float seconds) { currentInUseExecutionTime += seconds; }
    void SetCurrentWaitingExecutionTime(float seconds) { currentWaitingExecutionTime = seconds; }
    void AddWaitingExecutionTime(float seconds) { currentWaitingExecutionTime += seconds; }
    void Lock() { isUnlocked = false; }
    void Unlock() { isUnlocked = true; }
    void SetLastUsedTimeToNow();

    PowerUpSavableData GetSavableData() const;
    void ApplySavableData(const PowerUpSavableData& data);

    void Check() const override;

protected:
    // The first step of every run: waiting, with the in-use time that the run starts from.
    void BeginRun(float startExecutionTime);
    void Announce(const std::string& words) const { onPowerUpStateChanged.Raise(words); }

    PowerUpID id = PowerUpID::Meteor;
    std::string displayNameKeyID;
    std::string descriptionKeyID;
    Base::OptionalRef<Engine::Sprite> art;
    float cooldown = 60;
    PowerUpType powerUpType = PowerUpType::Lasting;  // "type" names the class in a data file
    int cooldownSkipHCCostPerInterval = 5;
    float baseDuration = 10;

    PowerUpState state = PowerUpState::Uninitialized;
    PowerUpState wantedState = PowerUpState::Uninitialized;
    Base::DateTime lastEndUseTime;
    bool cooldownNeedsToBeSkipped = false;
    bool isUnlocked = false;
    float currentWaitingExecutionTime = 0;
    float currentInUseExecutionTime = 0;

    DESCRIBE(PowerUp, Engine::Asset, id, displayNameKeyID, descriptionKeyID, art, cooldown, powerUpType,
             cooldownSkipHCCostPerInterval, baseDuration, State, Unlocked, SetUnlocked, CurrentInUseExecutionTime)
};

}  // namespace Game
