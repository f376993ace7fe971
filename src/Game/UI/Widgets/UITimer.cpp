/*
 * Asks a stored function for the time left at each redraw and formats it for the chosen display
 * mode. An end date is wrapped in such a function too, so both ways of setting the timer share one
 * path.
 */
#include "Game/UI/Widgets/UITimer.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/Label.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

using Base::TimeSpan;

REGISTER(UITimer)

void UITimer::SetRemainingTimeDelegate(std::function<TimeSpan()> function) {
    m_RemainingTimeDelegate = std::move(function);
}

void UITimer::SetTimerEndDate(Base::DateTime end) {
    SetRemainingTimeDelegate([end] { return end - Engine::Time::UtcNow(); });
}

TimeSpan UITimer::GetRemainingTime() const {
    // A timer with no function set reads as zero, and a passed end date never shows as negative.
    return m_RemainingTimeDelegate ? std::max(m_RemainingTimeDelegate(), TimeSpan::Zero()) : TimeSpan::Zero();
}

void UITimer::RefreshTimerText() {
    m_TimerText->SetText(TimerText());
}

std::string UITimer::TimerText() const {
    const TimeSpan left = GetRemainingTime();
    switch (m_DisplayMode) {
    case DisplayMode::HoursMinutesSeconds:
        // Total hours are not split into days, so 50 hours read 50:00:00.
        return fmt::format("{:02}:{:02}:{:02}", Base::TruncateToInt(left.TotalHours()), left.Minutes(), left.Seconds());
    case DisplayMode::WeeksDaysHoursMinutesSeconds:
        return Hollowpine::EnhancedUI::SecondsToLargeTimer(Base::TruncateToInt(left.TotalSeconds()), false);
    }
    return "- - -";
}

}  // namespace Game
