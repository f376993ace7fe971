#pragma once

#include "Base/DateTime.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// A countdown, redrawn in every frame. It stops at zero.
class UITimer : public Engine::Behaviour {
public:
    enum class DisplayMode { HoursMinutesSeconds, WeeksDaysHoursMinutesSeconds };

    // It may outlive its maker, so it holds a Ref rather than `this`.
    void SetRemainingTimeDelegate(std::function<Base::TimeSpan()> function);
    // In UTC.
    void SetTimerEndDate(Base::DateTime end);
    Base::TimeSpan GetRemainingTime() const;

    DisplayMode GetDisplayMode() const { return m_DisplayMode; }
    void SetDisplayMode(DisplayMode mode) { m_DisplayMode = mode; }
    void RefreshTimerText();

private:
    void Update() override { RefreshTimerText(); }
    std::string TimerText() const;

    Engine::Ref<Engine::Label> m_TimerText;
    DisplayMode m_DisplayMode = DisplayMode::HoursMinutesSeconds;
    std::function<Base::TimeSpan()> m_RemainingTimeDelegate;

    DESCRIBE(UITimer, Engine::Behaviour, m_TimerText, m_DisplayMode)
};

}  // namespace Game
