#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

class UISquareGlowDrawer;

// The missing event currency, for diamonds at the event's rate. When diamonds are short too, the diamond packs open
// over it; once one is delivered the price is shown again and the player presses accept anew.
class Popup_TLECurrency_Offer : public Popup {
public:
    Base::Event<bool> onOfferAnswered;
    // The diamonds to pay; the shop page makes the exchange.
    static inline Base::Event<int> onOfferPurchasedAndClose;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TLECurrency_Offer; }
    void Init(int value);
    void RefreshTexts();
    void AcceptOffer();
    void PurchaseOfferAndClosePopup();
    void RefuseOffer();
    void HidePopup() override;

    // The ceiling of the amount over the rate, in single precision. Throws for a rate of 0.
    static int GetAmountOfHardCurrencyNeededToBuyAmountOfTLECurrency(int amount);
    int GetHardCurrencyAmountNeeded() const;
    int GetTLECurrencyAmountNeeded() const { return m_TLECurrencyAmountNeeded; }

private:
    void OnCloseButtonClicked() override { RefuseOffer(); }
    void OnDiamondsOfferAnswered(bool wantsToBuy);
    void OnAnyDiamondsOfferPurchased();
    void OnPopupClosed(Popup& popup);
    void StopListening();
    void Answer(bool accepted);

    Engine::OptionalRef<UISquareGlowDrawer> m_SquaresVFX;
    Engine::Ref<Engine::Label> m_TLECurrencyAmountText;
    Engine::Ref<Engine::Label> m_HardCurrencyAmountText;
    Engine::Ref<Engine::Button> m_AcceptButton;
    int m_TLECurrencyAmountNeeded = 0;

    DESCRIBE(Popup_TLECurrency_Offer, Popup, m_SquaresVFX, m_TLECurrencyAmountText, m_HardCurrencyAmountText,
             m_AcceptButton, RefuseOffer, GetTLECurrencyAmountNeeded)
};

}  // namespace Game
