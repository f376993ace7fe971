#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Shop/OfferTypes.h"

#include <functional>

namespace Game {

class UIPurchaseButton;

// The tile of one diamond pack, with its diamonds and, during the event's loot phase, its event-currency bonus. Its
// owner refreshes it, and hears its press.
class UI_Shop_Diamonds_Offer : public Engine::Behaviour {
public:
    std::function<void(OfferShortcode)> onDiamondsPackOfferClicked;

    int DiamondsAmount() const;
    int TLECurrencyAmount() const;
    OfferShortcode GetDiamondsPackOfferShortcode() const { return diamondsPackOfferShortCode; }
    UIPurchaseButton& GetUIPurchaseButton() const;
    void Refresh();
    void ButtonClicked();

private:
    void OnCreate() override;
    void ShowBaseView();
    void ShowTLEView();

    OfferShortcode diamondsPackOfferShortCode = OfferShortcode::DIAMOND_PACK_1;
    Engine::Ref<Engine::Label> DiamondsAmountText;
    Engine::Ref<Engine::SceneObject> baseImageLayout;
    Engine::Ref<Engine::SceneObject> tleImageLayout;
    Engine::Ref<Engine::Label> tleCurrencyDisplay;
    Engine::Ref<UIPurchaseButton> purchaseButton;

    DESCRIBE(UI_Shop_Diamonds_Offer, Engine::Behaviour, diamondsPackOfferShortCode, DiamondsAmountText, baseImageLayout,
             tleImageLayout, tleCurrencyDisplay, purchaseButton, ButtonClicked, DiamondsAmount)
};

}  // namespace Game
