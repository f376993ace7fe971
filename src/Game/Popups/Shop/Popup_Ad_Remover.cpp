/*
 * Carries the ad removal offer from opening to answer. Init sets up the listener, the price and
 * the glow before showing the popup; either answer hides it and raises onOfferAnswered, and
 * acceptance then sends the store request. The ads-removed event can also close it.
 */
#include "Game/Popups/Shop/Popup_Ad_Remover.h"

#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Shop/Shop.h"

namespace Game {

REGISTER(Popup_Ad_Remover)

void Popup_Ad_Remover::OnCreate() {
    Popup::OnCreate();
    purchaseButton.Button->onUIPurchaseButtonClicked = [this] { AcceptPayment(); };
}

void Popup_Ad_Remover::Init() {
    // Init may run again on the same popup, so the old listener goes first.
    PlayerData::onAdsRemovedSet.RemoveAll(this);
    PlayerData::onAdsRemovedSet.Add(this, &Popup_Ad_Remover::OnAdsRemovedSet);
    purchaseButton.Button->SetLayout(true);
    purchaseButton.SetPrice();
    ShowPopup(true);
    PlayVFX();
}

// The hide comes first, so that the delivery's own closing finds it going already.
void Popup_Ad_Remover::AcceptPayment() {
    HidePopup();
    onOfferAnswered.Raise(true);
    Shop::Instance()->RequestStoreOffer(purchaseButton.ShortCode);
}

void Popup_Ad_Remover::RefusePayment() {
    HidePopup();
    onOfferAnswered.Raise(false);
}

void Popup_Ad_Remover::OnAdsRemovedSet(bool removed) {
    // Skips a popup that is already closing, as it is after AcceptPayment.
    if (removed && !IsClosing())
        HidePopup();
}

void Popup_Ad_Remover::HidePopup() {
    StopVFX();
    Popup::HidePopup();
}

void Popup_Ad_Remover::OnDisable() {
    Popup::OnDisable();
    PlayerData::onAdsRemovedSet.RemoveAll(this);
}

void Popup_Ad_Remover::PlayVFX() {
    if (squaresVFX)
        squaresVFX->Play();
}

void Popup_Ad_Remover::StopVFX() {
    if (squaresVFX)
        squaresVFX->Stop();
}

}  // namespace Game
