#pragma once

#include "Base/DateTime.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// The time left in the event's tab, in its two largest units, once a second. It never counts below zero.
class TLEShopExpirationTimer : public Engine::Behaviour {
public:
    // In UTC.
    void Init(Base::DateTime end);
    // Ignored before Init.
    void SetEndDate(Base::DateTime end);
    void RefreshTimerText();

private:
    void OnEnable() override;
    void OnDisable() override { timer.Stop(); }
    Engine::Routine Tick();

    Engine::Ref<Engine::Label> timerText;
    Engine::RoutineHandle timer;
    Base::DateTime endDate;
    bool init = false;

    DESCRIBE(TLEShopExpirationTimer, Engine::Behaviour, timerText)
};

}  // namespace Game
