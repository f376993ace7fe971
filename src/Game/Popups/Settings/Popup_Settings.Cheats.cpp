/*
 * Hands each developer operation to the singleton that owns the data, PlayerData or TimeData, and
 * then calls SaveData on that same singleton, so that the save already includes the change. The
 * quiz refresh is the exception: it goes to the QuizSystem found in the scene and makes no save
 * call here.
 */
#include "Game/Popups/Settings/Popup_Settings.h"

#include "Engine/Scene/Scene.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Events/Quiz/QuizSystem.h"

namespace Game {

// Each is saved as the player's own changes are.

void Popup_Settings::Cheat_UncheckAllMails() {
    PlayerData::Instance()->Cheat_UncheckAllMails();
    PlayerData::Instance()->SaveData();
}

void Popup_Settings::Cheat_UnclaimAllMailGifts() {
    PlayerData::Instance()->Cheat_UnclaimAllMailGifts();
    PlayerData::Instance()->SaveData();
}

void Popup_Settings::Cheat_ClearClaimedPromoCodes() {
    PlayerData::Instance()->Cheat_ClearClaimedPromoCodes();
    PlayerData::Instance()->SaveData();
}

void Popup_Settings::Cheat_ResetQuizPlayerData() {
    PlayerData::Instance()->Cheat_ResetQuizPlayerData();
    PlayerData::Instance()->SaveData();
}

void Popup_Settings::Cheat_ForceRefreshActiveQuestions() {
    Engine::Scene::FindFirst<QuizSystem>()->Cheat_ForceRefreshActiveQuestions();
}

// The boost timers belong to TimeData, so that is the object to save, not PlayerData.
void Popup_Settings::Cheat_SetTempBoostGoldRemainingTime(double minutes) {
    TimeData::Instance()->Cheat_SetTempBoostGoldRemainingTime(minutes);
    TimeData::Instance()->SaveData();
}

void Popup_Settings::Cheat_SetTempBoostDamageRemainingTime(double minutes) {
    TimeData::Instance()->Cheat_SetTempBoostDamageRemainingTime(minutes);
    TimeData::Instance()->SaveData();
}

void Popup_Settings::Cheat_SetTimeLimitedStarterPackRemainingTime(int64_t remainingSeconds) {
    PlayerData::Instance()->Cheat_SetTimeLimitedStarterPackRemainingTime(remainingSeconds);
    PlayerData::Instance()->SaveData();
}

}  // namespace Game
