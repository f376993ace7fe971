/*
 * Presents the starter pack, records that it was seen and sends the purchase to the store.
 * Accepting leaves the popup open until a permanent offer is reported as purchased, while a
 * per-frame check hides it once the pack is no longer available.
 */
#include "Game/Popups/Shop/Popup_TimeLimitedStarterPack.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Popups/UIPopupCrossButton.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UI_TimeLimitedStarterPackDisplay.h"

namespace Game {

REGISTER(Popup_TimeLimitedStarterPack)

void Popup_TimeLimitedStarterPack::Init(bool useCloseButtonDelay) {
    m_UseCloseButtonDelay = useCloseButtonDelay;
    // With the delay in use the cross starts hidden; without it, it shows at once.
    if (m_CrossButton)
        m_CrossButton->SetVisible(!useCloseButtonDelay);
    m_TimeLimitedStarterPackDisplay->Initialize();
    m_TimeLimitedStarterPackDisplay->onPurchaseClicked = [this] { AcceptOffer(); };
    PlayerData& player = *PlayerData::Instance();
    player.AddTimeLimitedStarterPackSeenAtPrestigeTierCount(
        {StatisticsData::Instance()->TimeTravelsPerformed(), WorldData::Instance()->TierCount()});
    player.SaveData();
}

// Asked once: the request is the store's from here, and the popup waits for its delivery.
void Popup_TimeLimitedStarterPack::AcceptOffer() {
    // The listener is in place before the request, so a purchase reported during the request
    // itself is not missed.
    Shop::onAnyPermanentOfferPurchased.RemoveAll(this);
    Shop::onAnyPermanentOfferPurchased.Add(this, &Popup_TimeLimitedStarterPack::OnAnyPermanentOfferPurchased);
    onOfferAnswered.Raise(true);
    Shop::Instance()->RequestStoreOffer(OfferShortcode::STARTER_PACK);
}

void Popup_TimeLimitedStarterPack::RefuseOffer() {
    onOfferAnswered.Raise(false);
    HidePopup();
}

void Popup_TimeLimitedStarterPack::HidePopup() {
    Shop::onAnyPermanentOfferPurchased.RemoveAll(this);
    m_UseCloseButtonDelay = false;
    Popup::HidePopup();
}

bool Popup_TimeLimitedStarterPack::CanPurchaseOffer() {
    return PlayerData::Instance()->CanPurchaseTimeLimitedStarterPack();
}

void Popup_TimeLimitedStarterPack::Update() {
    // The closing check keeps an expired pack from starting the hide again on each frame of the
    // closing.
    if (HasOpenedAtLeastOnce() && !IsClosing() && !CanPurchaseOffer())
        HidePopup();
}

}  // namespace Game
