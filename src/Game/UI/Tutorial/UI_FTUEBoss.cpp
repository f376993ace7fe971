/*
 * Shows the boss explanation when a boss world appears at tier count 1 and no time travel has been
 * made, then hides it on request.
 */
#include "Game/UI/Tutorial/UI_FTUEBoss.h"

#include "Engine/Animation/Animator.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(UI_FTUEBoss)

void UI_FTUEBoss::OnEnable() {
    WorldManager::onWorldDisplayed.Add(this, &UI_FTUEBoss::OnWorldDisplayed);
    PlayerData::onPlayerDataDeleted.Add(this, &UI_FTUEBoss::HideAtOnce);
}

void UI_FTUEBoss::OnDisable() {
    WorldManager::onWorldDisplayed.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
}

void UI_FTUEBoss::OnWorldDisplayed(WorldManager& world) {
    if (!world.IsBoss() || WorldData::Instance()->TierCount() != 1 ||
        StatisticsData::Instance()->TimeTravelsPerformed() > 0)
        return;
    // Set before the event is raised, so listeners that ask IsVisible already get the new answer.
    // Hide keeps the same order.
    isVisible = true;
    onShowBossInfo.Raise();
    animator->Play("Show");
}

void UI_FTUEBoss::Hide() {
    // A second tap can land while it fades.
    if (!isVisible)
        return;
    isVisible = false;
    animator->Play("Hide");
    onHideBossInfo.Raise();
}

void UI_FTUEBoss::HideAtOnce() {
    animator->Play("Hide", 1);
    isVisible = false;
}

}  // namespace Game
