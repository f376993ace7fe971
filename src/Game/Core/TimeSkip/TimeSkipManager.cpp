/*
 * Runs the time skip as a chain of states and decides when its tutorial is offered. StartTimeSkip
 * stores the result to pay and begins the fade-in; each Complete call then moves one state on,
 * with the payment and the new world falling between the animation and the fade-out. The stored
 * result lives on after the last state, because the summary and the bursts still read it, and is
 * dropped when the summary closes.
 */
#include "Game/Core/TimeSkip/TimeSkipManager.h"

#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/Popups/TimeSkip/Popup_FTUETimeSkip.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkipSummary.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(TimeSkipManager)

bool TimeSkipManager::IsUnlocked() {
    return PlayerData::Instance()->TimeJumpUnlocked();
}

bool TimeSkipManager::FTUECanBeShown() {
    if (IsUnlocked())
        return false;
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    if (StatisticsData::Instance()->TimeTravelsPerformed() < parameters.timeSkipPrestigesNeededToUnlock)
        return false;
    return WorldData::Instance()->TierCount() >= parameters.timeSkipTierNeededToUnlock &&
           PlayerData::Instance()->HasAnyPetEquipped();
}

void TimeSkipManager::Init() {
    // Takes off earlier listeners first, so a second Init doesn't leave each event handled twice.
    StopListening();
    GameManager::onTimeTravel.Add(this, &TimeSkipManager::OnTimeTravel);
    WorldData::onTierCountChanged.Add(this, &TimeSkipManager::OnTierCountChanged);
}

void TimeSkipManager::StopListening() {
    GameManager::onTimeTravel.RemoveAll(this);
    WorldData::onTierCountChanged.RemoveAll(this);
}

// While the conditions aren't met the listeners stay on, so the next time travel or tier change
// asks again.
void TimeSkipManager::CheckFTUE() {
    if (!FTUECanBeShown())
        return;
    // Asked for once a run of the game.
    StopListening();
    RequestFTUEPopupOpening();
}

void TimeSkipManager::RequestFTUEPopupOpening() {
    // The event is raised inside the callback, once the popup is open and initialised, and not
    // when the slot is requested.
    PopupManager::Instance()->ScheduleOpeningSlot(PopupPriority::Popup_FTUETimeSkip, [] {
        PopupManager::Instance()->OpenPopup<Popup_FTUETimeSkip>().Initialize();
        onTimeSkipFTUEStarted.Raise();
    });
}

void TimeSkipManager::Unlock() {
    PlayerData::Instance()->SetTimeJumpUnlocked(true);
    PlayerData::Instance()->SaveData();
    // Raised after the flag is set, so listeners that call IsUnlocked see the new value.
    onTimeSkipUnlocked.Raise();
}

void TimeSkipManager::SetState(TimeSkipState state) {
    // Setting the current state again raises nothing, so listeners don't restart their phase.
    if (state == currentState)
        return;
    const TimeSkipState old = currentState;
    // Stored before the event goes out: a listener that asks for CurrentState, or moves the state
    // on, works from the new one.
    currentState = state;
    onStateChanged.Raise(old, state);
}

void TimeSkipManager::StartTimeSkip(const TimeSkipInfo& info, bool ftue) {
    // Keeps its own copy, as the skip goes on long after the caller's info may be gone. It is
    // stored before SetState, whose listeners may already start the fade.
    currentTimeSkipInfo = std::make_shared<TimeSkipInfo>(info);
    currentTimeSkipIsFTUE = ftue;
    SetState(TimeSkipState::FadingIn);
    onTimeSkipStart.Raise(*currentTimeSkipInfo);
}

void TimeSkipManager::CompleteFadeIn() {
    if (currentState == TimeSkipState::FadingIn)
        SetState(TimeSkipState::Animation);
}

void TimeSkipManager::CompleteAnimation() {
    if (currentState != TimeSkipState::Animation)
        return;
    // Done before the fade-out starts, while the screen still covers the game.
    ApplyTimeSkip();
    SetState(TimeSkipState::FadingOut);
}

void TimeSkipManager::ApplyTimeSkip() {
    if (currentTimeSkipInfo)
        currentTimeSkipInfo->ApplySkip("time_skip");
    // Must follow ApplySkip, which sets the tier and world the player has reached.
    WorldManager::Instance()->CreateWorld(-1);
}

void TimeSkipManager::CompleteFadeOut() {
    if (currentState == TimeSkipState::FadingOut)
        FinishTimeSkip();
}

void TimeSkipManager::FinishTimeSkip() {
    SetState(TimeSkipState::Inactive);
    if (currentTimeSkipIsFTUE)
        OpenSummary();
    else
        PopupManager::Instance()->ScheduleOpeningSlot(0, [self = Engine::Ref<TimeSkipManager>(this)] {
            if (self)
                self->OpenSummary();
        });
    // The local shared pointer keeps the info alive through the event, even if a listener closes
    // the summary and currentTimeSkipInfo is reset.
    if (const auto info = currentTimeSkipInfo)
        onTimeSkipDone.Raise(*info);
}

void TimeSkipManager::OpenSummary() {
    // Stands in when there is no stored result. Being static, it also outlives this call, should
    // the popup keep a reference.
    static const TimeSkipInfo nothing;
    PopupManager::Instance()->OpenPopup<Popup_TimeSkipSummary>().Initialize(currentTimeSkipInfo ? *currentTimeSkipInfo
                                                                                                : nothing);
}

void TimeSkipManager::SummaryClosed() {
    onTimeSkipSummaryClosed.Raise();
    if (currentTimeSkipInfo && currentTimeSkipInfo->goldEarned > 0)
        onTimeSkipGoldBurst.Raise();
    onTimeSkipShardBurst.Raise();
    if (currentTimeSkipInfo && currentTimeSkipInfo->TLECurrencyEarned > 0 && TLEManager::LootActive())
        onTimeSkipTLEBurst.Raise(currentTimeSkipInfo->TLECurrencyEarned, false);
    // Dropped last, since the conditions above still read it.
    currentTimeSkipInfo.reset();
}

}  // namespace Game
