/*
 * Shows what a VIP bundle holds by switching a frame and a text frame together for each part, and
 * hands presses of the purchase button to the holder's callback. Display is the usual way in: it
 * stores the callback and the shortcode, sets the frames, prices the button and starts the glow.
 */
#include "Game/Shop/Tiles/UI_VIPBundleDisplay.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Effects/UISquareGlowDrawer.h"

namespace Game {

REGISTER(UI_VIPBundleDisplay)

void UI_VIPBundleDisplay::OnCreate() {
    purchaseButton.Button->onUIPurchaseButtonClicked = [this] { PurchaseButtonClicked(); };
}

void UI_VIPBundleDisplay::Display(const VIPPackParams& params, bool isTleActive, OfferShortcode shortcode,
                                  std::function<void()> onPurchaseButtonClicked) {
    onPurchaseClicked = std::move(onPurchaseButtonClicked);
    // Must be set before InitButton, whose SetPrice call is given no shortcode of its own.
    purchaseButton.ShortCode = shortcode;
    InitDisplay(params.includeAdRemover, params.includeEggsDouble, params.includeGiftBoxDouble, isTleActive);
    InitButton(true);
    PlayVFX();
}

void UI_VIPBundleDisplay::InitDisplay(bool showAdRemover, bool showEggsDouble, bool showGiftBoxDouble, bool showTLE) {
    AdRemoverFrame->SetActive(showAdRemover);
    AdRemoverTextFrame->SetActive(showAdRemover);
    EggDoubleFrame->SetActive(showEggsDouble);
    EggDoubleTextFrame->SetActive(showEggsDouble);
    GiftBoxDoubleFrame->SetActive(showGiftBoxDouble);
    GiftBoxDoubleTextFrame->SetActive(showGiftBoxDouble);
    if (TLEFrame)
        TLEFrame->SetActive(showTLE);
    // The token needs both a running event and this tile's own setting; with showTreeToken false,
    // an event brings up TLEFrame alone.
    if (treeToken)
        treeToken->SetActive(showTLE && showTreeToken);
}

void UI_VIPBundleDisplay::InitButton(bool interactable) {
    purchaseButton.Button->SetLayout(interactable);
    if (interactable)
        purchaseButton.SetPrice();
}

void UI_VIPBundleDisplay::PurchaseButtonClicked() {
    if (onPurchaseClicked)
        onPurchaseClicked();
}

void UI_VIPBundleDisplay::PlayVFX() {
    if (squaresVFX)
        squaresVFX->Play();
}

void UI_VIPBundleDisplay::StopVFX() {
    if (squaresVFX)
        squaresVFX->Stop();
}

}  // namespace Game
