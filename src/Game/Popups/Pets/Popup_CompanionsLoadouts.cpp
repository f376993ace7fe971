/*
 * Shows the player's saved loadouts in the popup's panels, matched by index. It listens for
 * deleted player data and for the pets page's switch from ShowPopup to HidePopup, and either can
 * close it. It also closes itself when a popup that pushed it out closes.
 */
#include "Game/Popups/Pets/Popup_CompanionsLoadouts.h"

#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/UI/Pets/Page_Pets.h"
#include "Game/UI/Pets/UICompanionsLoadout.h"

namespace Game {

REGISTER(Popup_CompanionsLoadouts)

void Popup_CompanionsLoadouts::ShowPopup(bool forceAnimation) {
    isPushedOut = false;
    subscriptions.Clear();
    subscriptions.Add(PlayerData::onPlayerDataDeleted, this, &Popup_CompanionsLoadouts::OnPlayerDataDeleted);
    subscriptions.Add(Page_Pets::onSwitchStatusChanged, this, &Popup_CompanionsLoadouts::OnSwitchStatusChanged);
    RefreshDisplay();
    Popup::ShowPopup(forceAnimation);
}

void Popup_CompanionsLoadouts::HidePopup() {
    subscriptions.Clear();
    PlayerData::Instance()->SaveData();
    Popup::HidePopup();
}

void Popup_CompanionsLoadouts::RefreshDisplay() {
    const auto saved = PlayerData::Instance()->CompanionsLoadouts();
    // The shorter list sets the limit: 3 saved loadouts and 5 panels refresh the first 3 and leave
    // the others untouched.
    for (size_t index = 0; index < std::min(saved.size(), companionsLoadouts.size()); ++index)
        companionsLoadouts[index]->RefreshDisplay(saved[index].m_Pets);
}

// Returns true at the first picture that had to be rendered, which spreads the work over several
// calls. False means that a whole pass found nothing left to do.
bool Popup_CompanionsLoadouts::RenderAhead() {
    if (RenderTemplateImagesAhead())
        return true;
    const auto saved = PlayerData::Instance()->CompanionsLoadouts();
    const auto render = [this](const Engine::Image& image, const Base::Ref<Engine::Sprite>& picture) {
        return RenderImageAhead(image, picture);
    };
    for (size_t index = 0; index < std::min(saved.size(), companionsLoadouts.size()); ++index) {
        if (companionsLoadouts[index]->RenderAhead(saved[index].m_Pets, render))
            return true;
    }
    return false;
}

void Popup_CompanionsLoadouts::OnPopupOpening(Popup& popup) {
    // The mark is only ever added to here, so a stackable popup that opens later does not clear
    // it.
    isPushedOut |= &popup != this && !popup.Stackable();
    Popup::OnPopupOpening(popup);
}

// Left open out of sight, it would count as a visible popup for ever.
void Popup_CompanionsLoadouts::OnPopupClosing(Popup& popup) {
    // The exchange comes last in the test, so a stackable popup's closing leaves the mark in
    // place. Clearing it along the way makes one push lead to one HidePopup.
    if (&popup != this && !popup.Stackable() && std::exchange(isPushedOut, false))
        HidePopup();
}

void Popup_CompanionsLoadouts::OnPlayerDataDeleted() {
    const int count = DesignData().GetGameParametersData()->companionsLoadoutsCount;
    // Bounded by the designed count and by the panels present, whichever is smaller.
    for (int index = 0; index < count && index < std::ssize(companionsLoadouts); ++index)
        companionsLoadouts[index]->Reset();
    HidePopup();
}

void Popup_CompanionsLoadouts::OnSwitchStatusChanged(bool switchStatus) {
    if (switchStatus)
        HidePopup();
}

}  // namespace Game
