/*
 * Turns the tutorial's state changes into two sets of visuals, and hands a press of the button
 * back to TLE_FTUE. Both sets start hidden, and each change recomputes both. The state listener
 * lasts from OnEnable to OnDisable, while the click listener is set up in OnCreate.
 */
#include "Game/UI/Events/UI_TLE_FTUETabButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Game/Events/TLE_FTUE.h"

namespace Game {

REGISTER(UI_TLE_FTUETabButton)

void UI_TLE_FTUETabButton::OnCreate() {
    _button->onClick.RemoveAll(this);
    _button->onClick.Add(this, &UI_TLE_FTUETabButton::OnButtonClicked);
    ShowShopMenuElements(false);
    ShowBuyPetElements(false);
}

void UI_TLE_FTUETabButton::OnEnable() {
    TLE_FTUEevents::onTLE_FTUEStateChanged.Add(this, &UI_TLE_FTUETabButton::OnStateChanged);
}

void UI_TLE_FTUETabButton::OnDisable() {
    TLE_FTUEevents::onTLE_FTUEStateChanged.RemoveAll(this);
}

// SHOP_MENU shows the first set and hides the second, BUY_PET does the reverse, and any other
// state hides both.
void UI_TLE_FTUETabButton::OnStateChanged(TLE_FTUEState state) {
    ShowShopMenuElements(state == TLE_FTUEState::SHOP_MENU);
    ShowBuyPetElements(state == TLE_FTUEState::BUY_PET);
}

void UI_TLE_FTUETabButton::OnButtonClicked() {
    if (const auto tutorial = TLE_FTUE::Instance())
        tutorial->OnTLEShopPageButtonClick();
}

void UI_TLE_FTUETabButton::ShowShopMenuElements(bool show) {
    _background_ShopMenu->SetActive(show);
    _text->SetActive(show);
    _button->Owner().SetActive(show);
}

void UI_TLE_FTUETabButton::ShowBuyPetElements(bool show) {
    _background_BuyPet->SetActive(show);
}

// The button's object can answer for the whole set because ShowShopMenuElements switches all three
// parts together.
bool UI_TLE_FTUETabButton::ShopMenuElementsShown() const {
    return _button->Owner().IsActive();
}

bool UI_TLE_FTUETabButton::BuyPetElementsShown() const {
    return _background_BuyPet->IsActive();
}

}  // namespace Game
