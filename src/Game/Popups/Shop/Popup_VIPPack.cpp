/*
 * Shows a VIP bundle and answers its two ways out: buying asks the store for the displayed
 * bundle's code, refusing only hides.
 */
#include "Game/Popups/Shop/Popup_VIPPack.h"

#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UI_VIPBundleDisplay.h"

namespace Game {

REGISTER(Popup_VIPPack)

void Popup_VIPPack::Init(const VIPPackParams& parameters, OfferShortcode code, bool isTLEActive,
                         bool useCloseButtonDelay) {
    m_UseCloseButtonDelay = useCloseButtonDelay;
    // Kept so that Purchase requests the same bundle the display was given.
    shortcode = code;
    display->Display(parameters, isTLEActive, code, [this] { Purchase(); });
}

void Popup_VIPPack::Purchase() {
    Shop::Instance()->RequestStoreOffer(shortcode);
    HidePopup();
    onOfferAnswered.Raise(true);
}

void Popup_VIPPack::RefusePayment() {
    HidePopup();
    onOfferAnswered.Raise(false);
}

void Popup_VIPPack::HidePopup() {
    display->StopVFX();
    Popup::HidePopup();
}

}  // namespace Game
