/*
 * Shows a countdown on a label, worked out anew on each tick from an end date and the UTC clock.
 * Init starts the ticking; disabling the object stops it, and enabling it again starts it over.
 */
#include "Game/UI/Events/TLEShopExpirationTimer.h"

#include "Engine/Time.h"
#include "Engine/UI/Label.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

REGISTER(TLEShopExpirationTimer)

void TLEShopExpirationTimer::Init(Base::DateTime end) {
    endDate = end;
    init = true;
    Hollowpine::StopAndStartCoroutine(this, timer, Tick());
}

void TLEShopExpirationTimer::SetEndDate(Base::DateTime end) {
    if (!init)
        return;
    endDate = end;
    // Shown at once, so that the new date does not wait for the next tick.
    RefreshTimerText();
}

void TLEShopExpirationTimer::OnEnable() {
    if (init)
        Hollowpine::StopAndStartCoroutine(this, timer, Tick());
}

Engine::Routine TLEShopExpirationTimer::Tick() {
    while (true) {
        RefreshTimerText();
        co_await Engine::RealSeconds(1);
    }
}

// A phase ends on the event manager's clock; until it says so the text rests at zero.
void TLEShopExpirationTimer::RefreshTimerText() {
    // Fractions are dropped: 90.7 seconds left shows as 90, and 0.8 as 0.
    const double left = (endDate - Engine::Time::UtcNow()).TotalSeconds();
    timerText->SetText(Hollowpine::EnhancedUI::SecondsToLargeTimer(left > 0 ? static_cast<int>(left) : 0, false));
}

}  // namespace Game
