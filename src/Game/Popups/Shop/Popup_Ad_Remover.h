#pragma once

#include "Game/Popups/Popup.h"
#include "Game/Shop/Tiles/UIPurchaseButton.h"

namespace Game {

class UISquareGlowDrawer;

// Offers the end of adverts. It closes by itself once they are removed, by this offer or another.
class Popup_Ad_Remover : public Popup {
public:
    static inline Base::Event<bool> onOfferAnswered;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Ad_Remover; }
    void Init();
    void HidePopup() override;
    void AcceptPayment();
    void RefusePayment();
    void PlayVFX();
    void StopVFX();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnCloseButtonClicked() override { RefusePayment(); }
    void OnAdsRemovedSet(bool removed);

    PurchaseButton purchaseButton;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFX;

    DESCRIBE(Popup_Ad_Remover, Popup, purchaseButton, squaresVFX, AcceptPayment, RefusePayment)
};

}  // namespace Game
