/*
 * Runs the button to missions and achievements, both as the HUD's own and as the tutorial's copy,
 * told apart by isFTUEButton. Refresh derives visibility, arrow and ribbon from the tutorial
 * state, and then the dot if the button is unlocked. A reward that becomes collectable lights the
 * dot at once, but one that has been collected calls for a full recount, because others may still
 * be waiting.
 */
#include "Game/UI/Hud/Button_Statistics.h"

#include "Engine/Scene/Scene.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Meta/Achievements/AchievementTrackerSystem.h"
#include "Game/Meta/Missions/DailyMissionTrackerSystem.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Statistics/Popup_Statistics.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

REGISTER(Button_Statistics)

void Button_Statistics::OnEnable() {
    SetWarningVisibility(false);
    SetRibbonVisibility(false);
    GameManager::onGameLoaded.Add(this, &Button_Statistics::Refresh);
    FTUE::onFTUEStateChanged.Add(this, &Button_Statistics::Refresh);
    FTUE::onAchievementsUnlock.Add(this, &Button_Statistics::OnAchievementsUnlock);
    WorldManager::onWorldCreated.Add(this, &Button_Statistics::Refresh);
    AchievementTracker::OnAchievementCollectable.Add(this, &Button_Statistics::ShowDot);
    BiomeAchievementTracker::OnAchievementCollectable.Add(this, &Button_Statistics::ShowDot);
    BaseAchievement::onAchievementLevelUpgraded.Add(this, &Button_Statistics::RefreshDot);
    DailyMissionTracker::OnMissionCollectable.Add(this, &Button_Statistics::ShowDot);
    StatisticsData::onDailyMissionsCompletedChanged.Add(this, &Button_Statistics::RefreshDot);
    PlayerData::onPlayerDataDeleted.Add(this, &Button_Statistics::Hide);
    // The HUD's button takes its ribbon from the statistics popup, while the copy sets its own in
    // Refresh; listening to both would let one overwrite the other.
    if (!isFTUEButton)
        Popup_Statistics::onRibbonVisibilityChanged.Add(this, &Button_Statistics::SetRibbonVisibility);
    // A button enabled after loading has missed onGameLoaded and would otherwise keep its blank
    // start until the next event.
    if (const auto hub = GameManager::Instance(); hub && hub->GameInitialized())
        Refresh();
}

void Button_Statistics::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
    FTUE::onAchievementsUnlock.RemoveAll(this);
    WorldManager::onWorldCreated.RemoveAll(this);
    AchievementTracker::OnAchievementCollectable.RemoveAll(this);
    BiomeAchievementTracker::OnAchievementCollectable.RemoveAll(this);
    BaseAchievement::onAchievementLevelUpgraded.RemoveAll(this);
    DailyMissionTracker::OnMissionCollectable.RemoveAll(this);
    StatisticsData::onDailyMissionsCompletedChanged.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    Popup_Statistics::onRibbonVisibilityChanged.RemoveAll(this);
}

void Button_Statistics::Click() {
    PopupManager::Instance()->OpenPopup(PopupTypeEnum::Popup_Statistics);
}

void Button_Statistics::OnAchievementsUnlock() {
    Refresh();
    // Comes after Refresh, which switches the group off if the tutorial state has not yet reached
    // ClaimAchievement.
    Hollowpine::Activate(*canvasGroup);
}

void Button_Statistics::Refresh() {
    const FTUEState state = PlayerData::Instance()->CurrentFTUEState();
    // Relies on the enumerators standing in tutorial order: a state inserted at the wrong place
    // would show the button too early or too late.
    const bool isUnlocked = state >= FTUEState::ClaimAchievement;
    const bool isAskedFor = state == FTUEState::ClaimAchievement;
    // True just for the HUD's button, during the claiming step, on a boss world. There it drops
    // its focusArrow and leaves the pointing to the copy; in every other case focusArrow is
    // switched on.
    const bool hasStandIn = !isFTUEButton && isAskedFor && WorldData::Instance()->IsWorldBoss();

    Hollowpine::SetInteractable(*canvasGroup, isUnlocked, 0);
    focusArrow->SetActive(!hasStandIn);
    if (isFTUEButton)
        SetRibbonVisibility(isAskedFor);
    if (isUnlocked)
        RefreshDot();
}

void Button_Statistics::RefreshDot() {
    // Missions are asked first, so the scene is searched for the achievement tracker only when no
    // mission reward waits. That search must find one, as its result is used unchecked.
    SetWarningVisibility(DailyMissionTrackerSystem::Instance()->HasDailyMissionRewardsNotCollected() ||
                         Engine::Scene::FindFirst<AchievementTrackerSystem>()->AnyAchievementCollectable());
}

void Button_Statistics::Hide() {
    Hollowpine::Deactivate(*canvasGroup, 0);
}

}  // namespace Game
