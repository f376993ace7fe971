#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

class UI_TimeLimitedStarterPackDisplay;

// The starter pack while its window is open. Its first showing starts the window. A purchase goes through the store,
// and the popup stays until the store reports it; it also goes as soon as the pack can no longer be bought.
class Popup_TimeLimitedStarterPack : public Popup {
public:
    Base::Event<bool> onOfferAnswered;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TimeLimitedStarterPack; }
    void Init(bool useCloseButtonDelay);
    void HidePopup() override;
    void AcceptOffer();
    void RefuseOffer();
    static bool CanPurchaseOffer();

private:
    bool ShouldUseCloseButtonDelay() const override { return m_UseCloseButtonDelay; }
    void OnCloseButtonClicked() override { RefuseOffer(); }
    void Update() override;
    void OnAnyPermanentOfferPurchased() { HidePopup(); }

    Engine::Ref<UI_TimeLimitedStarterPackDisplay> m_TimeLimitedStarterPackDisplay;
    bool m_UseCloseButtonDelay = false;

    DESCRIBE(Popup_TimeLimitedStarterPack, Popup, m_TimeLimitedStarterPackDisplay, RefuseOffer)
};

}  // namespace Game
