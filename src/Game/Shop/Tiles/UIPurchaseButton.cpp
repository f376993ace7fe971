/*
 * Keeps a store button's price text up to date and passes presses on. SetPrice remembers the offer
 * and registers RefreshPrice, which fetches the text again on each call.
 */
#include "Game/Shop/Tiles/UIPurchaseButton.h"

#include "Base/Text.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Game/Shop/Shop.h"

namespace Game {

REGISTER(UIPurchaseButton)

void UIPurchaseButton::SetLayout(bool interactable) {
    buttonGreen->SetActive(interactable);
    buttonGray->SetActive(!interactable);
}

void UIPurchaseButton::SetPrice(OfferShortcode shortcode) {
    offer = shortcode;
    eventSystem.Listen({this, &UIPurchaseButton::RefreshPrice});
    RefreshPrice();
}

void UIPurchaseButton::RefreshPrice() {
    if (offer)
        infoText->SetText(DisplayedPrice(Shop::GetPriceText(*offer)));
}

void UIPurchaseButton::ButtonClicked() {
    // Calling an empty std::function throws, so without a callback a press does nothing.
    if (onUIPurchaseButtonClicked)
        onUIPurchaseButtonClicked();
}

std::string DisplayedPrice(std::string_view price) {
    return Base::Replace(std::string(price), "₹", "INR");
}

void PurchaseButton::SetPrice() const {
    Button->SetPrice(ShortCode);
}

}  // namespace Game
