#pragma once

#include "Game/Popups/Popup.h"
#include "Game/Shop/VIPPackParams.h"

namespace Game {

class UI_VIPBundleDisplay;

// The VIP bundle that fits what the player still lacks. Buying it goes through the store.
class Popup_VIPPack : public Popup {
public:
    // Raised once the hide has begun.
    static inline Base::Event<bool> onOfferAnswered;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_VIPPack; }
    void Init(const VIPPackParams& parameters, OfferShortcode shortcode, bool isTLEActive, bool useCloseButtonDelay);
    void HidePopup() override;
    void RefusePayment();

private:
    bool ShouldUseCloseButtonDelay() const override { return m_UseCloseButtonDelay; }
    void OnCloseButtonClicked() override { RefusePayment(); }
    void Purchase();

    Engine::Ref<UI_VIPBundleDisplay> display;
    bool m_UseCloseButtonDelay = false;
    OfferShortcode shortcode = OfferShortcode::VIP_PACK_AR_GB_ED;

    DESCRIBE(Popup_VIPPack, Popup, display, RefusePayment)
};

}  // namespace Game
