/*
 * Shows the starter pack's banner while PlayerData says that the pack can be bought. Being
 * enabled, a permanent purchase and a pet slot unlock all lead to DisplayBanner, which switches
 * the object and, when showing it, sets up the display inside and its purchase callback.
 */
#include "Game/Shop/Tiles/UI_TimeLimitedStarterPackBanner.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UI_TimeLimitedStarterPackDisplay.h"

namespace Game {

REGISTER(UI_TimeLimitedStarterPackBanner)

bool UI_TimeLimitedStarterPackBanner::OfferIsAvailable() {
    return PlayerData::Instance()->CanPurchaseTimeLimitedStarterPack();
}

bool UI_TimeLimitedStarterPackBanner::BannerIsDisplayed() const {
    return Owner().IsActive();
}

// Its display buys through the store, as the popup's does.
void UI_TimeLimitedStarterPackBanner::DisplayBanner(bool display) {
    Owner().SetActive(display);
    if (!display)
        return;
    m_TimeLimitedStarterPackDisplay->Initialize();
    m_TimeLimitedStarterPackDisplay->onPurchaseClicked = [] {
        Shop::Instance()->RequestStoreOffer(OfferShortcode::STARTER_PACK);
    };
}

void UI_TimeLimitedStarterPackBanner::OnEnable() {
    // Removing before adding keeps a single subscription, even if this runs twice with no
    // OnDisable between.
    Shop::onAnyPermanentOfferPurchased.RemoveAll(this);
    Shop::onAnyPermanentOfferPurchased.Add(this, &UI_TimeLimitedStarterPackBanner::RefreshDisplayBanner);
    PlayerData::onPetSlotUnlocked.RemoveAll(this);
    PlayerData::onPetSlotUnlocked.Add(this, &UI_TimeLimitedStarterPackBanner::OnPetSlotUnlocked);
    DisplayBanner(OfferIsAvailable());
}

void UI_TimeLimitedStarterPackBanner::OnDisable() {
    Shop::onAnyPermanentOfferPurchased.RemoveAll(this);
    PlayerData::onPetSlotUnlocked.RemoveAll(this);
}

void UI_TimeLimitedStarterPackBanner::Update() {
    // Neither event tells that time has run out, so the window is checked on each update. This
    // path only hides the banner.
    if (BannerIsDisplayed() && !OfferIsAvailable())
        DisplayBanner(false);
}

}  // namespace Game
