/*
 * Runs the piggy bank's countdown as a coroutine that starts over on game load, on a level change
 * and when the bank becomes ready. Each pass derives the seconds left afresh from the stored
 * limit, so a late tick adds no error to the next one.
 */
#include "Game/Shop/TimeManager.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

#include <algorithm>

namespace Game {

REGISTER(TimeManager)

void TimeManager::OnEnable() {
    PlayerData::onPlayerDataDeleted.Add(this, &TimeManager::OnPlayerDataDeleted);
    GameManager::onGameLoaded.Add(this, &TimeManager::RestartPiggyBankTimer);
    PlayerData::onPiggyBankIsReady.Add(this, &TimeManager::OnPiggyBankIsReady);
    PlayerData::onPiggyBankLevelChanged.Add(this, [this](int) { RestartPiggyBankTimer(); });
}

void TimeManager::OnDisable() {
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
    PlayerData::onPiggyBankIsReady.RemoveAll(this);
    PlayerData::onPiggyBankLevelChanged.RemoveAll(this);
}

int TimeManager::PiggyBankSecondsLeft() {
    const Base::TimeSpan left = TimeData::Instance()->PiggyBankTimeLimit() - TimeData::GetDateTimeNow();
    // A limit already past gives 0, and one more than a day ahead gives 86400. The cast then drops
    // the fraction, so 59.9 seconds left reads as 59.
    const double seconds = std::clamp(left.TotalSeconds(), 0.0, static_cast<double>(kWindowSeconds));
    return static_cast<int>(seconds);
}

void TimeManager::OnPiggyBankIsReady() {
    // The limit comes first, because the restarted routine counts towards it.
    TimeData::Instance()->CatchPiggyBankTimeLimit();
    RestartPiggyBankTimer();
}

void TimeManager::RestartPiggyBankTimer() {
    Hollowpine::StopAndStartCoroutine(this, piggyBankTimer, RefreshPiggyBankTimer());
}

Engine::Routine TimeManager::RefreshPiggyBankTimer() {
    for (;;) {
        const int seconds = PiggyBankSecondsLeft();
        piggyBankTimeSpan = Base::TimeSpan::FromSeconds(seconds);
        if (seconds <= 0)
            break;
        onPiggyBankTimerRefreshed.Raise(seconds);
        co_await RealSeconds(1);
    }
    // A window that is already over at the start gets here without one refresh event. A bank that
    // is not ready ends its countdown silently.
    if (PiggyBankParameters::Instance()->IsReady())
        onPiggyBankTimerEnded.Raise();
}

}  // namespace Game
