/*
 * Keeps the two boosts' flags and countdowns in step with the end times that TimeData stores. A
 * rewarded advert calls RefreshEndTime, which touches only TimeData; OnDateSet reacts to the date
 * events by enabling the boost, refreshing its count and showing a toast. Once the game has
 * loaded, a routine recomputes both counts about once a second and cancels a boost that has run
 * out. The flags are written through SetEnabled, so that GameManager is told of each change.
 */
#include "Game/PowerUps/TempBoostsManager.h"

#include "Base/Text.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(TempBoostsManager)

void TempBoostsManager::OnEnable() {
    GameManager::onGameLoaded.Add(this, &TempBoostsManager::OnGameLoaded);
    TimeData::onTempBoostGoldDateSet.Add(this, &TempBoostsManager::OnGoldDateSet);
    TimeData::onTempBoostDamageDateSet.Add(this, &TempBoostsManager::OnDamageDateSet);
    TimeData::onTimeDataDeleted.Add(this, &TempBoostsManager::OnTimeDataDeleted);
    AdsManager::onRewardedAdClosed.Add(this, &TempBoostsManager::OnRewardedAdClosed);
}

void TempBoostsManager::OnDisable() {
    // Each event subscribed to in OnEnable has its removal here; the events are static and would
    // otherwise keep calling a disabled manager.
    GameManager::onGameLoaded.RemoveAll(this);
    TimeData::onTempBoostGoldDateSet.RemoveAll(this);
    TimeData::onTempBoostDamageDateSet.RemoveAll(this);
    TimeData::onTimeDataDeleted.RemoveAll(this);
    AdsManager::onRewardedAdClosed.RemoveAll(this);
}

void TempBoostsManager::RefreshEndTime(BoostType type) {
    TimeData& time = *TimeData::Instance();
    if (type == BoostType::Gold)
        time.RefreshTempBoostGoldEndTime();
    else
        time.RefreshTempBoostDamageEndTime();
}

int TempBoostsManager::ExtendMinutes() {
    // Whole minutes from a duration in seconds: 900 gives 15, and 119 gives 1.
    return TimeData::GetGameParametersData()->TempBoostExtendDuration() / 60;
}

void TempBoostsManager::OnGameLoaded() {
    TimeData& time = *TimeData::Instance();
    // Damage first, as everything that listens expects.
    for (const auto [type, running] : {std::pair{BoostType::Damage, time.TempBoostDamageIsEnabled()},
                                       std::pair{BoostType::Gold, time.TempBoostGoldIsEnabled()}}) {
        // The flag must be set first, because RefreshTimer returns at once for a boost that is
        // off.
        SetEnabled(type, running);
        if (running) {
            onTempBoostEnabled.Raise(type);
            RefreshTimer(type);
        } else {
            // Raises onTempBoostDisabled even if the boost was already off, so listeners hear a
            // state for both boosts at load.
            CancelTimer(type);
        }
    }
    RestartRoutine(refreshing, KeepRefreshing());
}

Engine::Routine TempBoostsManager::KeepRefreshing() {
    for (;;) {
        RefreshDamageTimer();
        RefreshGoldTimer();
        co_await RealSeconds(1);
    }
}

// Recomputes the time left from the end time instead of counting down, so a late tick causes no
// drift.
void TempBoostsManager::RefreshTimer(BoostType type) {
    if (!Enabled(type))
        return;
    TimeData& time = *TimeData::Instance();
    const Base::TimeSpan left =
        type == BoostType::Gold ? time.GetDelayUntilTempBoostGoldEnd() : time.GetDelayUntilTempBoostDamageEnd();
    // The fraction is dropped: 0.8 seconds left becomes 0 and ends the boost, which is why the
    // timer event never carries less than 1.
    const int seconds = static_cast<int>(left.TotalSeconds());
    (type == BoostType::Gold ? goldBoostSeconds : damageBoostSeconds) = seconds;
    if (seconds < 1)
        CancelTimer(type);
    else
        onTempBoostTimerRefreshed.Raise(type, seconds);
}

void TempBoostsManager::CancelTimer(BoostType type) {
    SetEnabled(type, false);
    onTempBoostDisabled.Raise(type);
}

void TempBoostsManager::SetEnabled(BoostType type, bool enabled) {
    GameManager& hub = *GameManager::Instance();
    if (type == BoostType::Gold) {
        goldBoostEnabled = enabled;
        hub.SetGoldBoostEnabled(enabled);
    } else {
        damageBoostEnabled = enabled;
        hub.SetDamageBoostEnabled(enabled);
    }
}

// The current flag, not `started`, decides whether onTempBoostEnabled is raised; `started` only
// selects the toast's text.
void TempBoostsManager::OnDateSet(BoostType type, bool started) {
    if (!Enabled(type)) {
        SetEnabled(type, true);
        onTempBoostEnabled.Raise(type);
    }
    RefreshTimer(type);
    onTempBoostDurationExtended.Raise(type);
    const bool gold = type == BoostType::Gold;
    const std::string& key = started ? (gold ? goldBoostEnabledKeyID : damageBoostEnabledKeyID)
                                     : (gold ? goldBoostExtendedKeyID : damageBoostExtendedKeyID);
    OverlayText::DisplayText(
        Base::Replace(QZR::Localization::Localize(key), "%minutes%", std::to_string(ExtendMinutes())));
}

// Both boosts are cancelled whether or not they were running, so onTempBoostDisabled is raised for
// each.
void TempBoostsManager::OnTimeDataDeleted(TimeData&) {
    CancelGoldBoostTimer();
    CancelDamageBoostTimer();
}

// An advert closed without a reward changes nothing, and one of another type returns before the
// event currency is paid.
void TempBoostsManager::OnRewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    if (!rewarded)
        return;
    std::string origin;
    if (type == AdsManager::AdType::TempBoost_Damage) {
        RefreshEndTime(BoostType::Damage);
        origin = "temp_boost_damage";
    } else if (type == AdsManager::AdType::TempBoost_Gold) {
        RefreshEndTime(BoostType::Gold);
        origin = "temp_boost_gold";
    } else {
        return;
    }
    // A video watched during an event's loot phase also pays its currency; a free start does not.
    if (const auto event = TLEManager::Instance(); event && event->TLEisLootActive())
        PlayerData::Instance()->AddTLECurrency(event->GetTLEParametersData().tempBoostTLERewardAmount, origin);
}

}  // namespace Game
