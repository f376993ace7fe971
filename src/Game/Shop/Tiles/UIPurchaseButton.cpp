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

void UIPurchaseButton::SetPrice(const std::string& price) {
    infoText->SetText(Base::Replace(price, "₹", "INR"));
}

void UIPurchaseButton::ButtonClicked() {
    if (onUIPurchaseButtonClicked)
        onUIPurchaseButtonClicked();
}

void PurchaseButton::SetPrice() const {
    Button->SetPrice(Shop::GetPriceText(ShortCode));
}

}  // namespace Game
