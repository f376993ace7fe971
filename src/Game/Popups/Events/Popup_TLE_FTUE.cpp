/*
 * Fills in the event's name and the art of its first pet at every show, notes the welcome as
 * shown, and hands a button press to the running TLE_FTUE.
 */
#include "Game/Popups/Events/Popup_TLE_FTUE.h"

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Events/TLE_FTUE.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_TLE_FTUE)

void Popup_TLE_FTUE::OnEnable() {
    Popup::OnEnable();
    // Enabling can happen more than once, so the old listener goes first and one press still makes
    // one call.
    m_WelcomeButton->onClick.RemoveAll(this);
    m_WelcomeButton->onClick.Add(this, &Popup_TLE_FTUE::OnWelcomeButtonClicked);
}

void Popup_TLE_FTUE::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    m_TLETitleText->SetText(QZR::Localization::Localize(parameters.eventNameKey));
    const PetDatas pets = TLEManager::Instance()->GetEntireUnlockablePetsList();
    m_PetArt->SetEnabled(!pets.empty());
    // An empty list has no front to read; the art is hidden above and its sprite left alone.
    if (!pets.empty())
        m_PetArt->SetSprite(atlas->GetPetArt(pets.front()->ID()));
    if (m_SquaresGlowVFX)
        m_SquaresGlowVFX->Play();
    // Showing is what counts: the flag is set whether or not the button is pressed later.
    PlayerData::Instance()->SetTLEWelcomeShown(true);
}

void Popup_TLE_FTUE::HidePopup() {
    if (m_SquaresGlowVFX)
        m_SquaresGlowVFX->Stop();
    Popup::HidePopup();
}

void Popup_TLE_FTUE::OnWelcomeButtonClicked() {
    if (const auto tutorial = TLE_FTUE::Instance())
        tutorial->OnWelcomeButtonClicked();
}

}  // namespace Game
