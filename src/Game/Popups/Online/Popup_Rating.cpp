/*
 * Runs the rating popup and reports how it ended. The switch changes the player's setting at once,
 * and HidePopup saves it and reports 0 or 3 unless the game counts as rated.
 */
#include "Game/Popups/Online/Popup_Rating.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Host/Browser.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/Settings.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Hollowpine/UI/EnhancedToggle.h"

namespace Game {

REGISTER(Popup_Rating)

void Popup_Rating::ShowPopup(bool forceAnimation) {
    SetVFXBehavioursEnabled(true);
    // The event is shared by all toggles and outlives the popup; removing first keeps a second
    // show from adding a second listener.
    Hollowpine::EnhancedToggle::onToggleChanged.Remove(this, &Popup_Rating::OnToggleChanged);
    Hollowpine::EnhancedToggle::onToggleChanged.Add(this, &Popup_Rating::OnToggleChanged);
    Popup::ShowPopup(forceAnimation);
}

void Popup_Rating::SetVFXBehavioursEnabled(bool enabled) {
    godrays01->SetEnabled(enabled);
    godrays02->SetEnabled(enabled);
}

void Popup_Rating::OnToggleChanged(Hollowpine::EnhancedToggle& changed) {
    // The switch means "do not ask again", so on is stored as false.
    if (&changed == toggle.Get())
        PlayerData::Instance()->SetAskForAppRating(!changed.IsOn());
}

std::string Popup_Rating::StoreURL() const {
    return Engine::Settings::Get("storePageUrl", androidURL);
}

void Popup_Rating::OpenGameURLAndClosePopup() {
    Engine::Browser::Open(StoreURL());
    onRatingAskedAnalytics.Raise(1);
    // Must precede HidePopup, which would otherwise report 0 or 3 on top of the 1.
    PlayerData::Instance()->SetAppRated(true);
    HidePopup();
}

void Popup_Rating::HidePopup() {
    // A second call during the closing would report the outcome twice.
    if (IsClosing())
        return;
    SetVFXBehavioursEnabled(false);
    Hollowpine::EnhancedToggle::onToggleChanged.Remove(this, &Popup_Rating::OnToggleChanged);
    const auto player = PlayerData::Instance();
    player->SaveData();
    TimeData::Instance()->SaveData();
    if (!player->AppRated())
        onRatingAskedAnalytics.Raise(player->AskForAppRating() ? 0 : 3);
    Popup::HidePopup();
}

}  // namespace Game
