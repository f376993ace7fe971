/*
 * Shows the calendar button with its two marks, and queues the calendar to open by itself. Loading
 * the game sets everything from the player data; after that, a new connection day, a calendar
 * reset, a collected reward and the opening of the calendar each change just the part they
 * concern. The warning mark follows the day's reward, while the arrow follows whether the calendar
 * has been seen, so the two go out at different moments. Loading also gives back pets of past days
 * that the player is missing.
 */
#include "Game/UI/Hud/Button_Calendar.h"

#include "Base/Log.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Meta/Calendar/DailyConnectionRewardContainer.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetEvents.h"
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"
#include "Game/Popups/Popup.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

namespace {

// A plain function, so the queued slot can call it later without holding on to the button.
void OpenCalendar() {
    PopupManager::Instance()->OpenPopup(PopupTypeEnum::Popup_Calendar);
}

// Goes through the first count days, or through the whole list if it is shorter: a count of 10 on
// a list of 7 stops after 7, and a count of 0 or less does nothing.
void UnlockPetsOfFirstDays(const std::vector<DailyConnectionRewardData>& days, int count) {
    for (int index = 0; index < count && index < std::ssize(days); ++index) {
        for (const MetaReward& reward : days[index].rewards) {
            if (!reward.Is(MetaRewardType::UnlockPet))
                continue;
            // A reward may have no pet data, and pets already unlocked are passed over, so running
            // this twice unlocks nothing twice.
            if (const auto pet = reward.GetPetData(); pet && !pet->IsUnlocked())
                pet->Unlock();
        }
    }
}

}  // namespace

REGISTER(Button_Calendar)

void Button_Calendar::OnEnable() {
    GameManager::onGameLoaded.Add(this, &Button_Calendar::OnGameLoaded);
    GameManager::onNewConnectionDay.Add(this, &Button_Calendar::OnNewConnectionDay);
    PlayerData::onCalendarReset.Add(this, &Button_Calendar::OnCalendarReset);
    PlayerData::onPlayerDataDeleted.Add(this, &Button_Calendar::Hide);
    UIDailyConnectionRewardPanel::onDailyConnectionRewardCollected.Add(
        this, [this](UIDailyConnectionRewardPanel&, const MetaRewards&) { warningAnchor->SetActive(false); });
    Popup::onPopupOpening.Add(this, &Button_Calendar::OnPopupOpening);
}

void Button_Calendar::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onNewConnectionDay.RemoveAll(this);
    PlayerData::onCalendarReset.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    UIDailyConnectionRewardPanel::onDailyConnectionRewardCollected.RemoveAll(this);
    Popup::onPopupOpening.RemoveAll(this);
}

void Button_Calendar::Click() {
    OpenCalendar();
}

// The calendar counts as seen however it opened: by a press, by itself from the queue, or from a pet it gives.
void Button_Calendar::OnPopupOpening(Popup& popup) {
    if (popup.GetPopupTypeEnum() != PopupTypeEnum::Popup_Calendar)
        return;
    arrowFrame->SetActive(false);
    PlayerData::Instance()->SetNewCalendarCheck(true);
}

void Button_Calendar::OnGameLoaded() {
    const PlayerData& player = *PlayerData::Instance();
    // Before the first connection day there is nothing to collect, so no opening is queued either;
    // OnNewConnectionDay brings the button back.
    if (player.DailyConnections() == 0) {
        Hide();
        return;
    }
    Hollowpine::Activate(*canvasGroup);
    warningAnchor->SetActive(!player.DailyRewardCollected());
    arrowFrame->SetActive(!player.NewCalendarCheck());
    RequestAutomaticOpening();
    if (player.IsMissingSomeDailyRewards())
        RestoreMissingPetUnlocks();
}

void Button_Calendar::OnNewConnectionDay() {
    Hollowpine::Activate(*canvasGroup);
    // A new day lights the mark without asking the player data, whereas the queued opening still
    // checks that the reward is uncollected.
    warningAnchor->SetActive(true);
    RequestAutomaticOpening();
}

void Button_Calendar::OnCalendarReset() {
    Hollowpine::Activate(*canvasGroup);
    arrowFrame->SetActive(true);
}

void Button_Calendar::Hide() {
    Hollowpine::Deactivate(*canvasGroup, 0);
    warningAnchor->SetActive(false);
    arrowFrame->SetActive(false);
}

void Button_Calendar::RequestAutomaticOpening() {
    PopupManager& popups = *PopupManager::Instance();
    // Both the loading of the game and a new connection day come here, and the slot check keeps
    // the second request from queueing the calendar twice.
    if (!popups.HasAlreadyScheduledSlot(PopupPriority::Popup_Calendar) &&
        !PlayerData::Instance()->DailyRewardCollected())
        popups.ScheduleOpeningSlot(PopupPriority::Popup_Calendar, &OpenCalendar);
}

// The pets of past days are handed over in silence; their other rewards are not paid again.
void Button_Calendar::RestoreMissingPetUnlocks() {
    // Everything between this message and its counterpart at the end unlocks without the visuals.
    // The catch is there so that the closing message is still sent after a standard exception;
    // otherwise later unlocks would stay without them too.
    QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayPetUnlock(false));
    try {
        const PlayerData& player = *PlayerData::Instance();
        const auto calendar = DesignData().GetDailyConnectionRewardData();
        // Today is left out, since its reward is still handled by the calendar itself: on the 4th
        // connection the count is 3, which covers indexes 0 to 2.
        UnlockPetsOfFirstDays(calendar->initialDailyConnectionRewardDatas, player.DailyConnections() - 1);
        // Past the initial days the rewards come from the cycle list, where the current index
        // serves as the count and so again leaves out the current day.
        if (player.DailyConnections() > calendar->GetNbInitialDailyConnectionRewards())
            UnlockPetsOfFirstDays(calendar->cycleDailyConnectionRewardDatas, player.GetCurrentDailyRewardIndex());
    } catch (const std::exception& error) {
        Base::Log::Error("The calendar's pets could not be restored: {}", error.what());
    }
    QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayPetUnlock(true));
}

}  // namespace Game
