/*
 * Shows the milestone button once a time travel has been performed, and lights its dot while a
 * reward can be claimed. Loading the game decides both from the saved data; later events mostly
 * touch just the dot, and the end of the tutorial's information shows the button directly. The
 * event subscriptions live from enable to disable.
 */
#include "Game/UI/Hud/Button_Metagoal.h"

#include "Engine/UI/Controls/Button.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Tutorial/UI_FTUEMetagoal.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

REGISTER(Button_Metagoal)

void Button_Metagoal::OnCreate() {
    // Added once at creation, outside the enable and disable pair, so switching the object on
    // again does not add a second click.
    button->onClick.Add(this, &Button_Metagoal::Click);
}

void Button_Metagoal::OnEnable() {
    HideDot();
    GameManager::onGameLoaded.Add(this, &Button_Metagoal::OnGameLoaded);
    GameManager::onTimeTravel.Add(this, &Button_Metagoal::RefreshDot);
    Popup_Metagoal::onMetagoalRewardClaimed.Add(this, [this](const MetagoalRewardData&) { RefreshDot(); });
    UI_FTUEMetagoal::onHideMetagoalInfo.Add(this, &Button_Metagoal::Show);
    StatisticsData::onHighestTierReachedChanged.Add(this, &Button_Metagoal::RefreshDot);
    // The two deletions are separate events: losing the statistics takes the button away, losing
    // the player data puts out the dot.
    StatisticsData::onStatisticsDataDeleted.Add(this, &Button_Metagoal::Hide);
    PlayerData::onPlayerDataDeleted.Add(this, &Button_Metagoal::HideDot);
}

void Button_Metagoal::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    Popup_Metagoal::onMetagoalRewardClaimed.RemoveAll(this);
    UI_FTUEMetagoal::onHideMetagoalInfo.RemoveAll(this);
    StatisticsData::onHighestTierReachedChanged.RemoveAll(this);
    StatisticsData::onStatisticsDataDeleted.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
}

void Button_Metagoal::Click() {
    PopupManager::Instance()->OpenPopup(PopupTypeEnum::Popup_Metagoal);
}

void Button_Metagoal::OnGameLoaded() {
    const bool hasTravelled = StatisticsData::Instance()->TimeTravelsPerformed() > 0;
    SetVisible(hasTravelled);
    warningAnchor->SetActive(hasTravelled && PlayerData::Instance()->AnyMetagoalRewardClaimable());
}

void Button_Metagoal::SetVisible(bool visible) {
    // The control and its canvas group have to change together, or one would still count as usable
    // while the other is not.
    button->SetEnabled(visible);
    Hollowpine::SetInteractable(*canvasGroup, visible, 0);
}

void Button_Metagoal::RefreshDot() {
    warningAnchor->SetActive(PlayerData::Instance()->AnyMetagoalRewardClaimable());
}

}  // namespace Game
