/*
 * Moves each power-up through its cycle: Available, WaitForUse, InUse, Done, InCooldown and back
 * to Available. A use or a resume adds an entry with a routine to runningPowerUps; FixedUpdate
 * steps these routines, then compares wanted states with current ones and handles cooldowns. When
 * a routine finishes, or time travel cuts it short, EndUse sets Done and drops the entry, and the
 * state check turns Done into InCooldown. Nothing is stepped before Initialize has restored the
 * records held by PlayerData. EndUse, StartCooldown, EndCooldown and UnlockPowerUp save before
 * they raise their closing events, so listeners find the new record in the profile.
 */
#include "Game/PowerUps/PowerUpsManager.h"

#include "Base/Random.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Pets/PetEffectsManager.h"
#include "QZR/Logging/Logger.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

using Base::EnumName;

REGISTER(PowerUpsManager)

void PowerUpsManager::Initialize() {
    for (const auto& powerUp : powerUps) {
        if (!powerUp)
            continue;
        powerUp->SetState(PowerUpState::Uninitialized, true);
        InitPowerUp(*powerUp);
    }
    // Removing each handler before adding it keeps a repeated Initialize from subscribing twice.
    GameManager::onTimeTravel.Remove(this, &PowerUpsManager::OnTimeTravel);
    GameManager::onTimeTravel.Add(this, &PowerUpsManager::OnTimeTravel);
    MetaReward::onPowerUpUnlocked.Remove(this, &PowerUpsManager::OnPowerUpUnlocked);
    MetaReward::onPowerUpUnlocked.Add(this, &PowerUpsManager::OnPowerUpUnlocked);
    PetEffectsManager::onPowerUpSelfTriggered.Remove(this, &PowerUpsManager::OnPowerUpSelfTriggered);
    PetEffectsManager::onPowerUpSelfTriggered.Add(this, &PowerUpsManager::OnPowerUpSelfTriggered);
    // Set before the event, so that a listener asking IsInitialized already gets true.
    initialized = true;
    onInitialized.Raise();
}

// The events are static and outlive this object, so a handler left behind would be called on a
// destroyed manager.
void PowerUpsManager::OnDestroy() {
    GameManager::onTimeTravel.RemoveAll(this);
    MetaReward::onPowerUpUnlocked.RemoveAll(this);
    PetEffectsManager::onPowerUpSelfTriggered.RemoveAll(this);
}

// Applies the saved record, catches up on a milestone unlock, then brings the state to one that
// the fixed step can carry on from. Done and InCooldown stay as loaded, because
// CheckPowerUpsWantedState picks them up.
void PowerUpsManager::InitPowerUp(PowerUp& powerUp) {
    powerUp.ApplySavableData(PlayerData::Instance()->GetPowerUpSavableData(static_cast<int>(powerUp.ID())));
    if (!powerUp.IsUnlocked()) {
        // Covers a milestone that is already unlocked while the record still says locked.
        // UnlockPowerUp then saves and raises onPowerUpUnlock, which during Initialize happens
        // before onInitialized.
        const MetagoalRewardDataContainer& milestones = GetMetagoalRewardDataContainer();
        if (const auto* milestone = milestones.GetPowerUpMetagoalRewardData(powerUp.ID());
            milestone && milestones.RewardUnlocked(milestone))
            UnlockPowerUp(powerUp);
    }
    switch (powerUp.State()) {
    case PowerUpState::Uninitialized: powerUp.SetState(PowerUpState::Available, true); break;
    case PowerUpState::WaitForUse:
    case PowerUpState::InUse:
        // A saved run has no routine any more, so the state goes back to Available and a new
        // routine is created at the time already used. With 12.5 seconds in use it starts from
        // 12.5, not from 0. SetState is called directly, so this raises no state event.
        powerUp.SetState(PowerUpState::Available, true);
        if (!IsRunning(powerUp))
            ResumePowerUp(powerUp, powerUp.CurrentInUseExecutionTime());
        break;
    default: break;
    }
}

void PowerUpsManager::ResumePowerUp(PowerUp& powerUp, float startExecutionTime) {
    if (IsRunning(powerUp)) {
        LogRefusal();
        return;
    }
    runningPowerUps.push_back({&powerUp, powerUp.PowerUpRoutine(startExecutionTime)});
    Save(powerUp);
    onPowerUpResume.Raise(powerUp);
}

bool PowerUpsManager::IsRunning(const PowerUp& powerUp) const {
    return std::ranges::any_of(runningPowerUps, [&](const RunningPowerUp& run) { return run.powerUp == &powerUp; });
}

// ---- Use ------------------------------------------------------------------------------------------------------------

void PowerUpsManager::UsePowerUp(PowerUp& powerUp) {
    // A run that has not had its first step is still Available: without the second test a tap and a pet's
    // trigger in one frame would start it twice.
    if (!powerUp.IsUsable() || IsRunning(powerUp)) {
        LogRefusal();
        return;
    }
    // Only queues the routine; its first step comes in UpdateRunningPowerUps.
    runningPowerUps.push_back({&powerUp, powerUp.PowerUpRoutine(0)});
    // An Instant power-up gets its last-used time here, at the start; a Lasting one gets it in
    // EndUse.
    if (powerUp.Type() == PowerUp::PowerUpType::Instant)
        powerUp.SetLastUsedTimeToNow();
    Save(powerUp);
    StatisticsData::Instance()->IncreasePowerUpsUsed();
    onPowerUpStart.Raise(powerUp);
}

void PowerUpsManager::UsePowerUp(PowerUpSlotIndex slot) {
    if (const auto powerUp = GetPowerUpFromSlot(slot))
        UsePowerUp(*powerUp);
    else
        LogRefusal();
}

void PowerUpsManager::UsePowerUp(PowerUpID id) {
    if (const auto powerUp = GetPowerUp(id))
        UsePowerUp(*powerUp);
    else
        LogRefusal();
}

// Also reached for an empty slot, an unknown ID and a power-up that is already running.
void PowerUpsManager::LogRefusal() {
    QZR::Logger::Log("Powerup is not currently usable (locked or not yet available");
}

// ---- The fixed step -------------------------------------------------------------------------------------------------

void PowerUpsManager::FixedUpdate() {
    if (!initialized)
        return;
    // Runs go first, so one that finishes in this step can begin its cooldown in the same step.
    UpdateRunningPowerUps();
    CheckPowerUpsWantedState();
}

// Steps each run once and ends the finished ones afterwards, because EndUse erases from the list
// being walked.
void PowerUpsManager::UpdateRunningPowerUps() {
    const float step = Engine::Time::FixedDelta();
    std::vector<Base::Ref<PowerUp>> finished;
    // The count is taken up front: a run added during the loop lands at the end of the list and
    // waits for the next fixed step.
    const size_t count = runningPowerUps.size();
    auto run = runningPowerUps.begin();
    for (size_t i = 0; i < count; ++i, ++run) {
        PowerUp& powerUp = *run->powerUp;
        // The time goes by the state at the start of the step.
        const PowerUpState before = powerUp.State();
        const bool goesOn = run->routine.Step();
        Save(powerUp);
        if (!goesOn) {
            QZR::Logger::Log(fmt::format("Routine {} finished running", EnumName(powerUp.ID())));
            finished.push_back(run->powerUp);
        } else if (before == PowerUpState::InUse) {
            // A step that takes the routine from WaitForUse to InUse still counts as waiting time,
            // and the step that finishes a run adds no time.
            powerUp.AddInUseExecutionTime(step);
        } else if (before == PowerUpState::WaitForUse) {
            powerUp.AddWaitingExecutionTime(step);
        }
    }
    for (const auto& powerUp : finished)
        EndUse(*powerUp, false);
}

void PowerUpsManager::CheckPowerUpsWantedState() {
    for (const auto& powerUp : powerUps) {
        if (!powerUp)
            continue;
        // The wanted state is applied before the switch, which therefore acts on the new state: a
        // power-up that has just become Done starts its cooldown at once, and CheckCooldown first
        // sees it in the next step.
        if (powerUp->WantedState() != powerUp->State())
            SetPowerUpState(*powerUp, powerUp->WantedState());
        switch (powerUp->State()) {
        case PowerUpState::Uninitialized: InitPowerUp(*powerUp); break;
        case PowerUpState::Done: StartCooldown(*powerUp); break;
        case PowerUpState::InCooldown: CheckCooldown(*powerUp); break;
        default: break;
        }
    }
}

// Raises an event only on a real change, and only for WaitForUse and InUse; EndUse and
// StartCooldown announce the other stages themselves.
void PowerUpsManager::SetPowerUpState(PowerUp& powerUp, PowerUpState state) {
    if (state == powerUp.State())
        return;
    powerUp.SetState(state, true);
    if (state == PowerUpState::WaitForUse)
        onPowerUpWaitForUse.Raise(powerUp);
    else if (state == PowerUpState::InUse)
        onPowerUpInUse.Raise(powerUp);
}

// Shared end of finished and canceled runs; OnStop learns which it was.
void PowerUpsManager::EndUse(PowerUp& powerUp, bool canceled) {
    SetPowerUpState(powerUp, PowerUpState::Done);
    if (powerUp.Type() == PowerUp::PowerUpType::Lasting)
        powerUp.SetLastUsedTimeToNow();
    powerUp.OnStop(canceled);
    // Saved after OnStop, so that whatever it changes in the record is kept.
    Save(powerUp);
    // The entry goes before the event, so a listener that calls IsRunning gets false.
    std::erase_if(runningPowerUps, [&](const RunningPowerUp& run) { return run.powerUp == &powerUp; });
    onPowerUpEndUse.Raise(powerUp);
}

// ---- Cooldown -------------------------------------------------------------------------------------------------------

void PowerUpsManager::StartCooldown(PowerUp& powerUp) {
    QZR::Logger::Log("Starting cooldown for " + std::string(EnumName(powerUp.ID())));
    SetPowerUpState(powerUp, PowerUpState::InCooldown);
    Save(powerUp);
    onPowerUpStartCooldown.Raise(powerUp);
}

void PowerUpsManager::CheckCooldown(PowerUp& powerUp) {
    // The skip flag takes effect here, which is why SkipCooldown can be called before the cooldown
    // has begun.
    if (powerUp.CooldownNeedsToBeSkipped() || Engine::Time::Now() >= powerUp.NextAvailableTime())
        EndCooldown(powerUp);
}

void PowerUpsManager::EndCooldown(PowerUp& powerUp) {
    QZR::Logger::Log("Ending cooldown for " + std::string(EnumName(powerUp.ID())));
    // Read before the flag is cleared below. onPowerUpEndCooldown comes either way, but
    // onPowerUpBecomeAvailable only after a cooldown that ran its full time.
    const bool skipped = powerUp.CooldownNeedsToBeSkipped();
    powerUp.SetState(PowerUpState::Available, true);
    powerUp.SetCooldownNeedsToBeSkipped(false);
    Save(powerUp);
    onPowerUpEndCooldown.Raise(powerUp);
    if (!skipped)
        onPowerUpBecomeAvailable.Raise(powerUp);
}

// Only marks the power-up; CheckCooldown ends the cooldown in a later check. Ad and HC raise an
// event of their own, and Ad also counts in the profile, while Cheat and SelfTrigger raise just
// the common event. The statistic goes up for all four.
void PowerUpsManager::SkipCooldown(PowerUp& powerUp, CooldownSkipReason reason) {
    powerUp.SetCooldownNeedsToBeSkipped(true);
    Save(powerUp);
    if (reason == CooldownSkipReason::HC) {
        onPowerUpHCCooldownSkipped.Raise(powerUp);
    } else if (reason == CooldownSkipReason::Ad) {
        PlayerData::Instance()->SkippedCooldownWithAd();
        onPowerUpAdCooldownSkipWatched.Raise(powerUp);
    }
    StatisticsData::Instance()->IncreasePowerUpsCooldownSkipped();
    onPowerUpCooldownSkipped.Raise(powerUp);
}

// CanSkipWithAd compares this with skipWithAdsLimit: at 0 or 1 another ad is allowed, at 2 it is
// not.
int PowerUpsManager::AdsWatched() const {
    return PlayerData::Instance()->GetPowerUpsAdsWatchedToday();
}

Base::DateTime PowerUpsManager::LastCooldownSkipAdWatchedTime() const {
    return TimeData::Instance()->LastSkipCooldownAdWatchedTime();
}

// ---- Unlocks, time travel and the pets ------------------------------------------------------------------------------

void PowerUpsManager::UnlockPowerUp(PowerUp& powerUp) {
    // A repeated unlock neither saves nor raises the event again.
    if (powerUp.IsUnlocked())
        return;
    powerUp.Unlock();
    Save(powerUp);
    onPowerUpUnlock.Raise(powerUp);
}

void PowerUpsManager::UnlockPowerUp(PowerUpID id) {
    if (const auto powerUp = GetPowerUp(id))
        UnlockPowerUp(*powerUp);
}

void PowerUpsManager::OnTimeTravel() {
    // EndUse erases from runningPowerUps, so the loop below needs its own list.
    std::vector<Base::Ref<PowerUp>> running;
    for (const RunningPowerUp& run : runningPowerUps)
        running.push_back(run.powerUp);
    for (const auto& powerUp : running)
        EndUse(*powerUp, true);
}

// Uses one random power-up and frees it from the cooldown that follows. The candidates pass the
// same two tests as in UsePowerUp, so the chosen one is not refused there.
void PowerUpsManager::OnPowerUpSelfTriggered() {
    std::vector<Base::Ref<PowerUp>> usable;
    for (const auto& powerUp : powerUps) {
        if (powerUp && powerUp->IsUsable() && !IsRunning(*powerUp))
            usable.push_back(powerUp);
    }
    if (usable.empty())
        return;
    // The index has to stay below size(), so this relies on Range leaving out its upper bound.
    PowerUp& chosen = *usable[Base::Random::Range(0, static_cast<int>(usable.size()))];
    UsePowerUp(chosen);
    SkipCooldown(chosen, CooldownSkipReason::SelfTrigger);
}

// ---- Look-ups -------------------------------------------------------------------------------------------------------

Base::Ref<PowerUp> PowerUpsManager::GetPowerUp(PowerUpID id) const {
    for (const auto& powerUp : powerUps) {
        if (powerUp && powerUp->ID() == id)
            return powerUp;
    }
    return {};
}

// None is -1 and fails the range test. A slot inside the range may still be empty, so callers must
// test the result.
Base::Ref<PowerUp> PowerUpsManager::GetPowerUpFromSlot(PowerUpSlotIndex slot) const {
    const int index = static_cast<int>(slot);
    if (index < 0 || index >= static_cast<int>(powerUps.size()))
        return {};
    return powerUps[index];
}

int PowerUpsManager::GetSlotIndex(PowerUpID id) const {
    for (size_t i = 0; i < powerUps.size(); ++i) {
        if (powerUps[i] && powerUps[i]->ID() == id)
            return static_cast<int>(i);
    }
    return -1;
}

// Compares identity, not ID, so another object with the same ID is not found.
int PowerUpsManager::GetSlotIndex(const PowerUp& powerUp) const {
    for (size_t i = 0; i < powerUps.size(); ++i) {
        if (powerUps[i] == &powerUp)
            return static_cast<int>(i);
    }
    return -1;
}

Base::Ref<PlayerStat> PowerUpsManager::GetPowerValue(PowerUpSlotIndex slot) const {
    return PlayerData::Instance()->GetPowerUpPowerValue(static_cast<int>(slot));
}

// PlayerData keeps these values by slot, so the ID is first turned into its slot index.
Base::Ref<PlayerStat> PowerUpsManager::GetPowerValue(PowerUpID id) const {
    return PlayerData::Instance()->GetPowerUpPowerValue(GetSlotIndex(id));
}

const MetagoalRewardDataContainer& PowerUpsManager::GetMetagoalRewardDataContainer() {
    return *DesignData().GetMetagoalRewardDataContainer();
}

int PowerUpsManager::UnlockTier(const PowerUp& powerUp) {
    const auto* milestone = GetMetagoalRewardDataContainer().GetPowerUpMetagoalRewardData(powerUp.ID());
    return milestone ? milestone->tier : -1;
}

// Hands over the whole record, so a change made after this call reaches the profile only with the
// next Save.
void PowerUpsManager::Save(const PowerUp& powerUp) {
    PlayerData::Instance()->SetPowerUpSavableData(powerUp.GetSavableData());
}

}  // namespace Game
