#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class HoldableButton;
class TLECurrencyDisplay;
class UI_HCButton;

// Event currency for diamonds, in an amount of the player's choosing: plus and minus move it in fixed steps (held, they
// repeat), never below the smallest amount, and the buy button asks the amount's price in diamonds. A confirmed price
// goes out on onOfferPurchasedAndClose; the shop page converts it.
class UI_TLE_Shop_HCtoTLEAdjustableOffer : public Engine::Behaviour {
public:
    static inline Base::Event<int> onOfferPurchasedAndClose;  // the diamonds

    void Add();
    void Subtract();
    int Amount() const;
    int Price() const;
    bool MinusInteractable() const;

private:
    void Start() override;
    void OnDestroy() override;
    void RefreshHCButtonValue();
    void RefreshButtonAvailablity();
    void OnPurchaseButtonClicked();

    Engine::Ref<HoldableButton> plusButton;
    Engine::Ref<HoldableButton> minusButton;
    Engine::Ref<Engine::Button> minusButtonComp;
    Engine::Ref<TLECurrencyDisplay> currencyDisplay;
    Engine::Ref<UI_HCButton> buyButton;
    int startAmount = 200;
    int amountToAdd = 200;

    DESCRIBE(UI_TLE_Shop_HCtoTLEAdjustableOffer, Engine::Behaviour, plusButton, minusButton, minusButtonComp,
             currencyDisplay, buyButton, OnPurchaseButtonClicked, Amount, Price, MinusInteractable)
};

}  // namespace Game
