/*
 * Shows a warning icon until the settings button has been clicked, a fact that is kept in
 * PlayerData.
 */
#include "Game/UI/Hud/UI_SettingsButton.h"

#include "Engine/UI/Controls/Button.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"

namespace Game {

REGISTER(UI_SettingsButton)

void UI_SettingsButton::OnEnable() {
    button->onClick.Add(this, &UI_SettingsButton::Click);
    GameManager::onGameLoaded.Add(this, &UI_SettingsButton::OnGameLoaded);
    GameManager::onTimeTravel.Add(this, &UI_SettingsButton::OnTimeTravel);
}

void UI_SettingsButton::OnDisable() {
    // The button may already be gone at this point; the other two events are static and need no
    // test.
    if (button)
        button->onClick.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
}

void UI_SettingsButton::OnGameLoaded() {
    const PlayerData& player = *PlayerData::Instance();
    // Loading shows the icon only if IsTLEFTUECompleted holds as well, while a time travel asks
    // only whether the click is still to come.
    warningIconGO->SetActive(player.IsTLEFTUECompleted() && !player.SettingsPopupCheck());
}

void UI_SettingsButton::OnTimeTravel() {
    if (!PlayerData::Instance()->SettingsPopupCheck())
        warningIconGO->SetActive(true);
}

void UI_SettingsButton::Click() {
    PlayerData::Instance()->SetSettingsPopupCheck(true);
    warningIconGO->SetActive(false);
}

}  // namespace Game
