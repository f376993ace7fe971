/*
 * Shows an arrow while the tutorial's state is one of focusStates. A state signal, a new list of
 * states and enabling the object all lead to Refresh.
 */
#include "Game/UI/Events/UI_TLE_FTUE_Arrow.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Game/Events/TLE_FTUE.h"

#include <algorithm>

namespace Game {

REGISTER(UI_TLE_FTUE_Arrow)

void UI_TLE_FTUE_Arrow::OnEnable() {
    TLE_FTUEevents::onTLE_FTUEStateChanged.Add(this, &UI_TLE_FTUE_Arrow::Refresh);
    RefreshFromTutorial();
}

void UI_TLE_FTUE_Arrow::OnDisable() {
    TLE_FTUEevents::onTLE_FTUEStateChanged.RemoveAll(this);
}

void UI_TLE_FTUE_Arrow::SetFTUEFocusStates(std::vector<TLE_FTUEState> states) {
    focusStates = std::move(states);
    RefreshFromTutorial();
}

bool UI_TLE_FTUE_Arrow::IsVisible() const {
    return animator->IsEnabled();
}

void UI_TLE_FTUE_Arrow::RefreshFromTutorial() {
    const auto tutorial = TLE_FTUE::Instance();
    // Without a tutorial the state counts as NOT_STARTED, so the arrow shows then if its list
    // holds that state.
    Refresh(tutorial ? tutorial->CurrentState() : TLE_FTUEState::NOT_STARTED);
}

void UI_TLE_FTUE_Arrow::Refresh(TLE_FTUEState state) {
    const bool visible = std::ranges::count(focusStates, state) > 0;
    // Worked out before SetEnabled, since IsVisible asks the animator itself. Going from one focus
    // state to another thus leaves the animation running.
    const bool appears = visible && !IsVisible();
    animator->SetEnabled(visible);
    image->SetEnabled(visible);
    if (appears)
        animator->Play("Idle");
}

}  // namespace Game
