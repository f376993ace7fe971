/*
 * Runs the daily missions part of the statistics popup: the mission tiles, the shared progress
 * gauge and the reward for completing the whole set. The statistics data holds the missions, the
 * number collected and the flag for the shared reward, and the interface is redrawn from it.
 * Collecting the reward swaps the progress layout for the completed one with its countdown, and a
 * new day swaps them back and binds the tiles again.
 */
#include "Game/Popups/Statistics/Popup_Statistics.h"

#include "Base/Maths.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/UI/Statistics/UIDailyMission.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

void Popup_Statistics::InitUIDailyMissions() {
    const auto& missions = StatisticsData::Instance()->CurrentDailyMissions();
    // The smallest of the configured count, the missions at hand and the tiles. With 3 configured,
    // 2 missions and 4 tiles, two tiles are bound and two hidden. A negative count is raised to 0
    // first, since as a size_t it would become huge.
    const size_t count = std::min(
        {static_cast<size_t>(std::max(Parameters().DailyMissionsCount(), 0)), missions.size(), UIDailyMissions.size()});
    for (size_t i = 0; i < UIDailyMissions.size(); ++i) {
        const bool bound = i < count && missions[i];
        // A tile without a mission of its own stays out of sight rather than show another day's.
        UIDailyMissions[i]->Owner().SetActive(bound);
        if (bound)
            UIDailyMissions[i]->Init(missions[i]);
    }
}

void Popup_Statistics::SetDailyMissionsTLEVisible(bool visible) {
    for (const auto& row : UIDailyMissions)
        if (row->GetDailyMission())
            row->SetTLEVisible(visible);
    dailyMissionGlobalTLERewardAnchor->Owner().SetActive(visible);
    if (visible)
        dailyMissionGlobalTLERewardAmount->SetText(std::to_string(Parameters().dailyMissionsGlobalTLEReward));
}

bool Popup_Statistics::AnyDailyMissionWarningVisible() const {
    return std::ranges::any_of(UIDailyMissions, [](const auto& row) { return row->Warning(); });
}

int Popup_Statistics::DailyMissionsShown() const {
    // Both tests are needed: InitUIDailyMissions hides an unused tile without clearing its
    // mission, so the mission alone does not prove that the tile is shown.
    return static_cast<int>(std::ranges::count_if(
        UIDailyMissions, [](const auto& row) { return row->Owner().IsActive() && row->GetDailyMission(); }));
}

void Popup_Statistics::RefreshDailyMissionsGlobalProgression() {
    const int collected = StatisticsData::Instance()->DailyMissionsRewardCollectedCount();
    const int count = Parameters().DailyMissionsCount();
    dailyMissionsGlobalProgression->SetText(fmt::format("{} / {}", collected, count));
    // A count of 0 gives a full gauge and avoids the division; it is also complete, as 0 >= 0.
    // Otherwise 2 of 3 fills about 0.67 of the width, and 4 of 3 is held at 1.
    const float ratio = count > 0 ? static_cast<float>(collected) / static_cast<float>(count) : 1.0f;
    dailyMissionsGlobalGaugeFill->SetAnchorMax({std::min(ratio, 1.0f), 1});
    const bool complete = collected >= count;
    dailyMissionsGlobalGaugeFillGreen->SetEnabled(complete);
    dailyMissionGlobalButton->SetInteractable(complete);
    dailyMissionGlobalButtonImage->SetColor(complete ? buttonGreenColor : buttonGrayColor);
}

void Popup_Statistics::CollectDailyMissionsGlobalReward() {
    StatisticsData& statistics = *StatisticsData::Instance();
    // The button stays on for the frames of the hide; the flag is what keeps the reward to once a day.
    if (statistics.DailyMissionsGlobalRewardCollected())
        return;
    // Marked and saved before anything is paid, so an interruption between the two saves cannot
    // lead to a second payment.
    statistics.SetDailyMissionsGlobalRewardCollected(true);
    statistics.SaveData();

    PlayerData& player = *PlayerData::Instance();
    player.AddDiamonds(Parameters().dailyMissionsGlobalReward, "popup_daily_mission");
    // Read once, so that the currency paid and the event raised for it further down agree.
    const bool lootIsRunning = TLEManager::LootActive();
    if (lootIsRunning)
        player.AddTLECurrency(Parameters().dailyMissionsGlobalTLEReward, "daily_mission");
    // The flag is saved above; without this the payment would be lost to a crash.
    player.SaveData();

    if (lootIsRunning)
        onDailyMissionsGlobalTleRewardCollected.Raise(dailyMissionGlobalTLERewardAnchor->Owner().Position(),
                                                      Parameters().dailyMissionsGlobalTLEReward);
    dailyMissionGlobalLayoutProgression->SetActive(false);
    dailyMissionGlobalLayoutComplete->SetActive(true);
    // Fills the countdown at once instead of waiting for the next tick. It works only because the
    // collected flag is already set; without it the call returns early.
    OnSecondsBeforeNextDayRefreshed(GameManager::Instance()->SecondsBeforeNextDay());
    onDailyMissionsGlobalRewardCollected.Raise(dailyMissionGlobalRewardAnchor->Owner().Position());
}

void Popup_Statistics::OnSecondsBeforeNextDayRefreshed(int seconds) {
    if (!StatisticsData::Instance()->DailyMissionsGlobalRewardCollected())
        return;
    const std::string timer =
        UIParameters::Instance()->TextYellow(Hollowpine::EnhancedUI::SecondsToColonTimer(seconds));
    // Works on a copy, so the placeholder is still there for the next second. Only its first
    // occurrence is replaced, and a text without one is shown unchanged.
    std::string text = readyInLocaText;
    if (const size_t at = text.find("%timer%"); at != std::string::npos)
        text.replace(at, std::string_view("%timer%").size(), timer);
    nextDailyMissionsTimer->SetText(text);
}

void Popup_Statistics::OnNewConnectionDay() {
    // Before the first time travel a new day changes nothing here.
    if (HasTimeTraveled())
        NewDailyMissions();
}

void Popup_Statistics::NewDailyMissions() {
    SetDailyMissionButtonsVisibility(true);
    SetDailyMissionsArrowFrameVisibility(true);
    InitUIDailyMissions();
    dailyMissionGlobalLayoutProgression->SetActive(true);
    dailyMissionGlobalLayoutComplete->SetActive(false);
    RefreshDailyMissionsGlobalProgression();
}

}  // namespace Game
