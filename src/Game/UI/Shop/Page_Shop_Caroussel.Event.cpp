/*
 * Runs the event slide of the carousel, where the unlock-all and level-up-all displays share one
 * frame and showing one hides the other. Signals from the event manager and pet level changes lead
 * to a refresh, which asks the manager for the offer's pets and either fills the display or takes
 * it down. A press in a display arms a diamond payment, whose callback hands the paid amount to
 * the manager. Whenever the frame changes, the strip's own visibility and the scroll snap are
 * brought up to date as well.
 */
#include "Game/UI/Shop/Page_Shop_Caroussel.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_LevelUpDisplay.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_UnlockAllDisplay.h"

namespace Game {

// Called from OnEnable and undone in OnDisable. A binding added here needs its counterpart in
// StopListeningToEventOffers, or it would outlast the disable and be added again at the next
// enable.
void Page_Shop_Caroussel::ListenToEventOffers() {
    tleUnlockAllDisplay->onOfferBought.Add(this, &Page_Shop_Caroussel::OnUnlockAllOfferClicked);
    tleLevelUpAllDisplay->onOfferBought.Add(this, &Page_Shop_Caroussel::OnLevelUpAllOfferClicked);
    TLEManager::onUnlockAllOfferBecomeAvailable.Add(this, &Page_Shop_Caroussel::RefreshTLEUnlockAllOffer);
    TLEManager::onLevelUpAllOfferBecomeAvailable.Add(this, &Page_Shop_Caroussel::RefreshTLELevelUpAllOffer);
    TLEManager::onUnlockAllOfferEnd.Add(this, &Page_Shop_Caroussel::OnUnlockAllOfferEnd);
    TLEManager::onLevelUpAllOfferEnd.Add(this, &Page_Shop_Caroussel::OnLevelUpAllOfferEnd);
    PetData::onPetLevelChanged.Add(this, &Page_Shop_Caroussel::OnPetLevelChanged);
}

void Page_Shop_Caroussel::StopListeningToEventOffers() {
    tleUnlockAllDisplay->onOfferBought.RemoveAll(this);
    tleLevelUpAllDisplay->onOfferBought.RemoveAll(this);
    TLEManager::onUnlockAllOfferBecomeAvailable.RemoveAll(this);
    TLEManager::onLevelUpAllOfferBecomeAvailable.RemoveAll(this);
    TLEManager::onUnlockAllOfferEnd.RemoveAll(this);
    TLEManager::onLevelUpAllOfferEnd.RemoveAll(this);
    PetData::onPetLevelChanged.RemoveAll(this);
}

// The order decides who gets the frame when both offers have pets: the level-up refresh runs last
// and hides the unlock display. If it has no lines, it finds the unlock display active and leaves
// the frame to it.
void Page_Shop_Caroussel::RefreshTLEOffers() {
    RefreshTLEUnlockAllOffer();
    RefreshTLELevelUpAllOffer();
}

void Page_Shop_Caroussel::RefreshTLEUnlockAllOffer() {
    const TLEManager& manager = *TLEManager::Instance();
    // An offer that is not running and one with no pets left to unlock both give an empty list, so
    // a single test below covers them.
    const PetDatas remaining = manager.UnlockAllOfferIsActive() ? manager.GetRemainingPetsToUnlock() : PetDatas{};
    if (remaining.empty()) {
        DisableTLEUnlockAllOffer();
        return;
    }
    tleDynamicOfferFrame->Owner().SetActive(true);
    tleUnlockAllDisplay->Owner().SetActive(true);
    tleLevelUpAllDisplay->Owner().SetActive(false);
    // Reads the frame's active state, so it has to come after the frame is switched on.
    UpdateCarouselState();
    tleUnlockAllDisplay->Display(remaining);
    RefreshScrollSnap();
}

// The carousel's lines are raised to the event's minimum levels, and the purchase from here gives those same lines.
void Page_Shop_Caroussel::RefreshTLELevelUpAllOffer() {
    const TLEManager& manager = *TLEManager::Instance();
    const std::vector<LevelUpOfferPetData> lines =
        manager.LevelUpAllOfferIsActive() ? manager.GetTLELevelUpOfferPetData() : std::vector<LevelUpOfferPetData>{};
    if (lines.empty()) {
        DisableTLELevelUpAllOffer();
        return;
    }
    tleDynamicOfferFrame->Owner().SetActive(true);
    tleLevelUpAllDisplay->Owner().SetActive(true);
    tleUnlockAllDisplay->Owner().SetActive(false);
    UpdateCarouselState();
    tleLevelUpAllDisplay->Display(lines);
    // The price comes from the manager on every refresh, in step with the lines just displayed.
    tleLevelUpAllDisplay->SetPurchaseButton(manager.GetTLELevelUpOfferPrice());
    RefreshScrollSnap();
}

// Tests the other display before hiding the frame, because that display may be the one now using
// it. The strip is updated last, once the frame has its final state.
void Page_Shop_Caroussel::DisableTLEUnlockAllOffer() {
    if (!tleLevelUpAllDisplay->Owner().IsActive())
        tleDynamicOfferFrame->Owner().SetActive(false);
    tleUnlockAllDisplay->Owner().SetActive(false);
    RefreshScrollSnap();
    UpdateCarouselState();
}

void Page_Shop_Caroussel::DisableTLELevelUpAllOffer() {
    if (!tleUnlockAllDisplay->Owner().IsActive())
        tleDynamicOfferFrame->Owner().SetActive(false);
    tleLevelUpAllDisplay->Owner().SetActive(false);
    RefreshScrollSnap();
    UpdateCarouselState();
}

// Unlike DisableTLEUnlockAllOffer, this decides on the frame by asking the manager whether the
// other offer runs, not by looking at its display.
void Page_Shop_Caroussel::OnUnlockAllOfferEnd() {
    if (!TLEManager::Instance()->LevelUpAllOfferIsActive())
        tleDynamicOfferFrame->Owner().SetActive(false);
    tleUnlockAllDisplay->Owner().SetActive(false);
    RefreshScrollSnap();
    UpdateCarouselState();
}

void Page_Shop_Caroussel::OnLevelUpAllOfferEnd() {
    if (!TLEManager::Instance()->UnlockAllOfferIsActive())
        tleDynamicOfferFrame->Owner().SetActive(false);
    tleLevelUpAllDisplay->Owner().SetActive(false);
    RefreshScrollSnap();
    UpdateCarouselState();
}

// Refreshes just the display on show, as a refresh also claims the frame: doing it for the hidden
// offer would push the visible one out.
void Page_Shop_Caroussel::OnPetLevelChanged(PetData&) {
    if (tleUnlockAllDisplay->Owner().IsActive())
        RefreshTLEUnlockAllOffer();
    if (tleLevelUpAllDisplay->Owner().IsActive())
        RefreshTLELevelUpAllOffer();
}

// Armed by the press alone, at the price that it showed; a refusal changes nothing.
void Page_Shop_Caroussel::OnUnlockAllOfferClicked(int price) {
    DiamondPayment::Of(*this).Arm(
        price, [](int paid) { TLEManager::Instance()->OnUnlockAllOfferBought(paid, ShoppingOrigin::SHOP); });
}

// The callback captures nothing and looks the manager up when it runs, so it holds no pointer to
// this page.
void Page_Shop_Caroussel::OnLevelUpAllOfferClicked(int price) {
    DiamondPayment::Of(*this).Arm(
        price, [](int paid) { TLEManager::Instance()->OnLevelUpAllOfferBought(paid, ShoppingOrigin::SHOP); });
}

}  // namespace Game
