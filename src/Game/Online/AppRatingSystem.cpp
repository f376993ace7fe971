/*
 * Listens to game events while enabled and turns them into a start time, a permission given once a
 * game has loaded, and a wish to ask, raised by a slot purchase. Two of those events, a world
 * displayed and the pages hidden, can then lead to TryShowPopup, which checks the player, the day
 * and the popups on screen before it opens anything.
 */
#include "Game/Online/AppRatingSystem.h"

#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"
#include "Game/Popups/Online/Popup_Rating.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Pets/Page_Pets.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(AppRatingSystem)

void AppRatingSystem::OnEnable() {
    GameManager::onGameLoaded.Add(this, &AppRatingSystem::OnGameLoaded);
    FTUE::onFTUEComplete.Add(this, &AppRatingSystem::RestartTimer);
    PlayerData::onPlayerDataDeleted.Add(this, &AppRatingSystem::OnPlayerDataDeleted);
    Page_Pets::onPetSlotPurchased.Add(this, &AppRatingSystem::OnPetSlotPurchased);
    PagesPanel::onHidePages.Add(this, &AppRatingSystem::OnHidePages);
    WorldManager::onWorldDisplayed.Add(this, &AppRatingSystem::OnWorldDisplayed);
    Popup::onPopupClosing.Add(this, &AppRatingSystem::OnPopupClosing);
}

void AppRatingSystem::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    FTUE::onFTUEComplete.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    Page_Pets::onPetSlotPurchased.RemoveAll(this);
    PagesPanel::onHidePages.RemoveAll(this);
    WorldManager::onWorldDisplayed.RemoveAll(this);
    Popup::onPopupClosing.RemoveAll(this);
}

void AppRatingSystem::OnGameLoaded() {
    RestartTimer();
    canRateGame = true;
}

void AppRatingSystem::RestartTimer() {
    startTime = Engine::Time::Now();
}

void AppRatingSystem::OnPlayerDataDeleted() {
    RestartTimer();
    readyToShow = false;
}

void AppRatingSystem::OnPetSlotPurchased(int slotIndex, int) {
    // Slots count from 0, so buying slot 0 raises no wish to ask, while slot 1 or higher does.
    if (slotIndex > 0)
        readyToShow = true;
}

void AppRatingSystem::OnHidePages(int) {
    // The wish outlives a refusal by TryShowPopup, so the next hiding of the pages tries again,
    // until a Popup_Rating closes or the player data is deleted.
    if (readyToShow)
        TryShowPopup();
}

void AppRatingSystem::OnWorldDisplayed(WorldManager&) {
    if (WorldData::Instance()->WorldCount() == 1 && MinTimeInAppOK())
        TryShowPopup();
}

void AppRatingSystem::OnPopupClosing(Popup& popup) {
    if (popup.GetPopupTypeEnum() == PopupTypeEnum::Popup_Rating)
        readyToShow = false;
}

bool AppRatingSystem::MinTimeInAppOK() const {
    // The minimum itself is still too early: with 300, an elapsed time of exactly 300 seconds
    // gives false.
    return (Engine::Time::Now() - startTime).TotalSeconds() > minTimeInApp;
}

void AppRatingSystem::TryShowPopup() {
    const PlayerData& player = *PlayerData::Instance();
    TimeData& time = *TimeData::Instance();
    const auto popups = PopupManager::Instance();
    if (!canRateGame || player.AppRated() || !player.AskForAppRating() || !player.IsFTUECompleted() ||
        !time.RatingDayOK() || !popups || popups->AnyPopupVisible())
        return;
    // Reached only when nothing refused, so a refused attempt leaves the recorded rating day as it
    // was.
    time.CatchRatingDateTime();
    popups->OpenPopup<Popup_Rating>();
}

}  // namespace Game
