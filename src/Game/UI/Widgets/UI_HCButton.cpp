/*
 * Keeps a price label and its colours in step with the player's diamonds, and sends a press down
 * one of two paths by whether the price can be paid. It listens for diamond changes only while
 * enabled. No diamonds are taken here; the confirmation popup gets the price.
 */
#include "Game/UI/Widgets/UI_HCButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Popup_PaymentConfirmation.h"
#include "Game/Popups/Shop/Popup_HC_Offer.h"
#include "Game/UI/UIParameters.h"

namespace Game {

REGISTER(UI_HCButton)

void UI_HCButton::OnEnable() {
    PlayerData::onDiamondsChanged.Add(this, &UI_HCButton::Refresh);
    // Diamond changes went unheard while the button was disabled, so the price and colours are
    // drawn afresh.
    SetPrice(price);
}

void UI_HCButton::OnDisable() {
    PlayerData::onDiamondsChanged.Remove(this, &UI_HCButton::Refresh);
}

void UI_HCButton::SetPrice(int value) {
    price = value;
    priceText->SetText(std::to_string(price));
    Refresh();
}

bool UI_HCButton::EnoughDiamonds() const {
    // A balance equal to the price is enough.
    return PlayerData::Instance()->Diamonds() >= price;
}

void UI_HCButton::SetText(std::string text) {
    buttonText->SetText(std::move(text));
}

void UI_HCButton::ShowText(bool show) {
    buttonText->Owner().SetActive(show);
}

void UI_HCButton::Refresh() {
    const Base::Color color = EnoughDiamonds() ? Base::kWhite : UIParameters::Instance()->textColorRed;
    // A label whose flag is off keeps the colour it has, even when the price is out of reach.
    if (colorButtonText)
        buttonText->color = color;
    if (colorPriceText)
        priceText->color = color;
}

void UI_HCButton::ButtonClicked() {
    if (!EnoughDiamonds()) {
        // The offer is opened for the shortfall: a price of 50 with 30 diamonds asks for 20.
        const int missing = price - PlayerData::Instance()->Diamonds();
        PopupManager::Instance()->OpenPopup<Popup_HC_Offer>().Initialize(missing);
        return;
    }
    // The price of the press, whatever a listener does to the button.
    const int askedPrice = price;
    onHCButtonClicked.Raise(*this);
    onButtonClickedAndAffordable.Raise();
    PopupManager::Instance()->OpenPopup<Popup_PaymentConfirmation>().Init(askedPrice);
}

}  // namespace Game
