/*
 * Decides when a new connection day begins and what starts over with it. A check either begins the
 * day at once or leaves a routine polling until it is due, and each new day restarts that routine.
 * The countdown for display runs apart from this and goes by the time of day.
 */
#include "Game/Core/GameManager.h"

#include "Engine/Time.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"

namespace Game {
namespace {

constexpr int kSecondsPerDay = 86400;

bool HasTimeTravelled() {
    return StatisticsData::Instance()->TimeTravelsPerformed() > 0;
}

bool IsConnectionDayOver() {
    return TimeData::Instance()->GetSecondsSinceLastConnectionDay() >= kSecondsPerDay;
}

void StampToday() {
    TimeData::Instance()->RefreshLastConnectionDayDateTime();
    TimeData::Instance()->SaveData();
}

}  // namespace

// A stored date ahead of the clock would keep the elapsed time below a day for too long, so it
// begins a day at once. Only the date is compared: a clock set back within the same day does not
// count.
void GameManager::CheckNewConnectionDay() {
    const bool isClockSetBack = TimeData::Instance()->GetLastConnectionDayDateTime().Date() > Engine::Time::Now();
    if (isClockSetBack || IsConnectionDayOver())
        NewConnectionDay(false);
    else
        RestartRoutine(connectionDayWait, NewConnectionDayCoroutine());
}

Engine::Routine GameManager::NewConnectionDayCoroutine() {
    while (!IsConnectionDayOver())
        co_await Seconds(1);
    // This stays the last step, because a new day restarts connectionDayWait, under which this
    // routine runs.
    NewConnectionDay(false);
}

void GameManager::NewConnectionDay(bool endFTUE) {
    if (!HasTimeTravelled())
        return;
    // Stamped before the wait is restarted, which would otherwise find the old day still over and
    // begin another.
    StampToday();

    PlayerData& player = *PlayerData::Instance();
    // The calendar waits for a reward that was not collected.
    if (player.DailyConnections() == 0 || player.DailyRewardCollected())
        player.IncreaseDailyConnections();
    player.ResetDailyDiamondsGiftBoxesOpened();
    if (!endFTUE)
        player.GenerateNewDailyDeals(true);
    player.SaveData();
    NewConnectionDay_Internal();
}

// Works before the first time travel too, but the daily statistics then stay as they are.
void GameManager::ResetConnectionDays() {
    StampToday();
    PlayerData& player = *PlayerData::Instance();
    player.SetDailyConnections(1);
    player.GenerateNewDailyDeals(true);
    player.SaveData();
    NewConnectionDay_Internal();
}

void GameManager::NewConnectionDay_Internal() {
    RestartRoutine(connectionDayWait, NewConnectionDayCoroutine());
    if (HasTimeTravelled()) {
        StatisticsData& statistics = *StatisticsData::Instance();
        statistics.ResetDailyCounters();
        statistics.RandomizeNewDailyMissions();
        statistics.SetDailyMissionsGlobalRewardCollected(false);
        statistics.SaveData();
        PlayerData::Instance()->SetDailyMissionsCheck(false);
    }
    onNewConnectionDay.Raise();
}

Engine::Routine GameManager::RefreshNewConnectionDayTimer() {
    while (true) {
        const Base::DateTime now = Engine::Time::Now();
        // Runs from 86400 at midnight down to 1 and does not reach 0.
        secondsBeforeNextDay = kSecondsPerDay - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
        onSecondsBeforeNextDayRefreshed.Raise(secondsBeforeNextDay);
        co_await RealSeconds(1);
    }
}

}  // namespace Game
