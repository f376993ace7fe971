#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

// Shows a price in diamonds and answers, at most once a showing, whether the player accepts it. It spends nothing.
// A purchase does not listen to it directly, but goes through DiamondPayment.
class Popup_PaymentConfirmation : public Popup {
public:
    static inline Base::Event<bool> onPopupPaymentConfirmationClosed;  // accepted
    // Something else has hidden it, and no answer will come.
    static inline Base::Event<> onDismissed;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_PaymentConfirmation; }

    // A small price is accepted inside this call.
    void Init(int price);
    void AcceptPayment() { Answer(true); }
    void RefusePayment() { Answer(false); }
    bool IsAsking() const { return isAsking; }

    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

private:
    void OnCloseButtonClicked() override { RefusePayment(); }
    void OnDiamondsChanged(int diamonds);
    void Answer(bool accepted);

    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Label> buttonPriceText;
    int diamondsPrice = 0;
    bool isAsking = false;

    DESCRIBE(Popup_PaymentConfirmation, Popup, priceText, buttonPriceText, AcceptPayment, RefusePayment)
};

}  // namespace Game
