/*
 * Holds one power-up's state, cooldown clock and saved record. A run never changes `state` itself:
 * it asks through `wantedState`, and SetState makes a state current. The cooldown queries all
 * build on LastEndUseTime, so a stamp in the future is corrected before anything is counted from
 * it.
 */
#include "Game/PowerUps/PowerUp.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Game/PowerUps/PowerUpRules.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using Base::DateTime;
using Base::TimeSpan;
using QZR::Localization;

std::string PowerUp::DisplayName() const {
    return Localization::Localize(displayNameKeyID);
}

std::string PowerUp::Description() const {
    return Localization::Localize(descriptionKeyID);
}

// Only unlocking goes through the manager; locking just clears the flag. Without a manager the
// flag is set directly.
void PowerUp::SetUnlocked(bool unlocked) {
    if (!unlocked)
        Lock();
    else if (const auto manager = PowerUpsManager::Instance())
        manager->UnlockPowerUp(*this);
    else
        Unlock();
}

// The plain run ends as soon as it has begun; kinds that last override it.
Engine::Routine PowerUp::PowerUpRoutine(float startExecutionTime) {
    BeginRun(startExecutionTime);
    co_return;
}

void PowerUp::BeginRun(float startExecutionTime) {
    currentWaitingExecutionTime = 0;
    AskForState(PowerUpState::WaitForUse);
    currentInUseExecutionTime = startExecutionTime;
}

DateTime PowerUp::LastEndUseTime() {
    if (const DateTime now = Engine::Time::Now(); lastEndUseTime > now)
        lastEndUseTime = now;
    return lastEndUseTime;
}

DateTime PowerUp::NextAvailableTime() {
    // Cooldown() is asked afresh each time, so a reduction gained meanwhile counts at once: 20
    // seconds into a cooldown of 60 that drops to 42, 22 remain instead of 40.
    return LastEndUseTime() + TimeSpan::FromSeconds(Cooldown());
}

TimeSpan PowerUp::RemainingCooldownTimeSpan() {
    return NextAvailableTime() - Engine::Time::Now();
}

TimeSpan PowerUp::CurrentCooldownElapsed() {
    return Engine::Time::Now() - LastEndUseTime();
}

float PowerUp::CurrentExecutionCompletionRatio() const {
    const float duration = EffectDuration();
    // Guards the division for a zero duration. The ratio is not capped: 12 seconds into a duration
    // of 10 gives 1.2.
    return duration == 0 ? 1 : currentInUseExecutionTime / duration;
}

int PowerUp::CurrentSkipCooldownHCCost() {
    const auto manager = PowerUpsManager::Instance();
    const double interval = manager ? manager->HCCostRefreshInterval() : PowerUpsManager::kDefaultHCCostRefreshInterval;
    return PowerUpRules::SkipCooldownPrice(RemainingCooldownTimeSpan().TotalSeconds(), interval, Cooldown(),
                                           cooldownSkipHCCostPerInterval);
}

void PowerUp::SetState(PowerUpState value, bool overrideWantedState) {
    state = value;
    // Without the override, a request already made through AskForState stays pending.
    if (overrideWantedState)
        wantedState = value;
}

void PowerUp::SetLastUsedTimeToNow() {
    lastEndUseTime = Engine::Time::Now();
}

PowerUpSavableData PowerUp::GetSavableData() const {
    return {
        .ID = static_cast<int>(id),
        .LastUsedTimeTick = lastEndUseTime.Ticks(),
        .IsUnlocked = isUnlocked,
        .CooldownNeedsToBeSkipped = cooldownNeedsToBeSkipped,
        .State = state,
        .CurrentExecutionTime = currentInUseExecutionTime,
    };
}

void PowerUp::ApplySavableData(const PowerUpSavableData& data) {
    // The ticks are clamped before a DateTime is built from them, as a damaged save may hold any
    // number; then a time ahead of now becomes now.
    lastEndUseTime =
        std::min(DateTime(std::clamp<int64_t>(data.LastUsedTimeTick, 0, DateTime::kMaxTicks)), Engine::Time::Now());
    currentInUseExecutionTime = data.CurrentExecutionTime;
    // Both are set alike, so a loaded power-up has no change of state pending. The waiting time is
    // not saved; BeginRun restarts it from 0.
    state = wantedState = data.State;
    cooldownNeedsToBeSkipped = data.CooldownNeedsToBeSkipped;
    isUnlocked = data.IsUnlocked;
}

void PowerUp::Check() const {
    Localization::RequireKnownKey(displayNameKeyID);
    Localization::RequireKnownKey(descriptionKeyID);
    if (!art)
        throw std::runtime_error(fmt::format("The power-up {} has no art.", AssetName()));
}

}  // namespace Game
