#pragma once

#include "Base/TimeSpan.h"
#include "Hollowpine/Core/Singleton.h"

namespace Game {

class PlayerData;

// The piggy bank's window of purchase: a day from the moment it fills, counted on the local clock in whole seconds,
// once a second of real time. When the window runs out on a full bank, onPiggyBankTimerEnded; the hub then empties it.
class TimeManager : public Hollowpine::Singleton<TimeManager> {
public:
    static constexpr int kWindowSeconds = 86400;

    static inline Base::Event<int> onPiggyBankTimerRefreshed;  // seconds left
    static inline Base::Event<> onPiggyBankTimerEnded;

    // Clamped to the window.
    static int PiggyBankSecondsLeft();
    void RestartPiggyBankTimer();
    Base::TimeSpan PiggyBankTimeSpan() const { return piggyBankTimeSpan; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPiggyBankIsReady();
    void OnPlayerDataDeleted(PlayerData&) { piggyBankTimer.Stop(); }
    Engine::Routine RefreshPiggyBankTimer();

    Engine::RoutineHandle piggyBankTimer;
    Base::TimeSpan piggyBankTimeSpan;

    DESCRIBE(TimeManager, Singleton)
};

}  // namespace Game
