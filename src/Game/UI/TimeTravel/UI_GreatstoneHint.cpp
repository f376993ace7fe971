/*
 * Shows and hides a line and a tapping hand as the stone reports its progress. OnReady shows the
 * line and starts a wait, after which the hand joins it; a hit hides both and starts the wait
 * again. Bursting, time travel and deleted player data end it through Hide.
 */
#include "Game/UI/TimeTravel/UI_GreatstoneHint.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/World/TimeTravel/Greatstone.h"

namespace Game {

REGISTER(UI_GreatstoneHint)

void UI_GreatstoneHint::OnEnable() {
    Greatstone::onGreatstoneReady.Add(this, &UI_GreatstoneHint::OnReady);
    Greatstone::onGreastoneHit.Add(this, &UI_GreatstoneHint::OnHit);
    Greatstone::onGreastoneStartsExploding.Add(this, [this](float) { Hide(); });
    GameManager::onTimeTravel.Add(this, &UI_GreatstoneHint::Hide);
    PlayerData::onPlayerDataDeleted.Add(this, &UI_GreatstoneHint::Hide);
    SetVisible(false, false);
}

void UI_GreatstoneHint::OnDisable() {
    Greatstone::onGreatstoneReady.RemoveAll(this);
    Greatstone::onGreastoneHit.RemoveAll(this);
    Greatstone::onGreastoneStartsExploding.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
}

void UI_GreatstoneHint::OnReady() {
    SetVisible(true, false);
    // Restarting drops a wait already running, so the delay counts from the latest event.
    RestartRoutine(asking, AskAfterAWhile());
}

// The last tap needs no more asking: the stone is already bursting.
void UI_GreatstoneHint::OnHit() {
    SetVisible(false, false);
    // With a HitCount of 3, counts of 1 and 2 start the wait again, and 3 stops it.
    if (greatstone->CurrentHitCount() < greatstone->HitCount())
        RestartRoutine(asking, AskAfterAWhile());
    else
        asking.Stop();
}

void UI_GreatstoneHint::Hide() {
    // A wait left running would bring the line and the hand back after they were hidden.
    asking.Stop();
    SetVisible(false, false);
}

void UI_GreatstoneHint::SetVisible(bool lineShown, bool handShown) {
    line->SetActive(lineShown);
    hand->Owner().SetActive(handShown);
    if (handShown)
        hand->Play("Idle");
}

bool UI_GreatstoneHint::LineShown() const {
    return line->IsActive();
}

bool UI_GreatstoneHint::HandShown() const {
    return hand->Owner().IsActive();
}

Engine::Routine UI_GreatstoneHint::AskAfterAWhile() {
    co_await Seconds(handDelay);
    SetVisible(true, true);
}

}  // namespace Game
