/*
 * Shows the offer to unlock the remaining event pets and passes the purchase to the event manager.
 * The display works out the price and hands it over with the click, which arms a diamond payment;
 * its callback then answers and buys. Running out of time and refusing both end in the same hide,
 * which detaches the display.
 */
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_UnlockAll.h"

#include "Game/Events/TLEManager.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_UnlockAllDisplay.h"

namespace Game {

REGISTER(Popup_TLE_DynamicOffer_UnlockAll)

void Popup_TLE_DynamicOffer_UnlockAll::Init(PetDatas pets, int) {
    remainingPetsToUnlock = std::move(pets);
    offerDisplay->Display(remainingPetsToUnlock);
    // Removed before being added, so a second Init on the same popup does not make one click arm
    // the payment twice.
    offerDisplay->onOfferBought.RemoveAll(this);
    offerDisplay->onOfferBought.Add(this, &Popup_TLE_DynamicOffer_UnlockAll::OnOfferClicked);
    offerDisplay->onOfferTimedOut.RemoveAll(this);
    offerDisplay->onOfferTimedOut.Add(this, &Popup_TLE_DynamicOffer_UnlockAll::OnOfferTimedOut);
    ListenToInfoButton();
}

void Popup_TLE_DynamicOffer_UnlockAll::HidePopup() {
    offerDisplay->onOfferBought.RemoveAll(this);
    offerDisplay->onOfferTimedOut.RemoveAll(this);
    // The countdown is stopped here as well as unsubscribed, so it does not keep running behind a
    // hidden popup.
    offerDisplay->StopRefreshingTimer();
    Popup_PetGroupOffer::HidePopup();
}

const Popup_PetGroupOffer::LogLines& Popup_TLE_DynamicOffer_UnlockAll::Lines() const {
    static constexpr LogLines lines{"[Analytics] [TLE] Answer payment : Unlock all, responseEvent : {}",
                                    "[TLEEvent] Dynamic Offer : Refusing Payment",
                                    "[TLEEvent] Dynamic Offer : AcceptingPayment, couldAfford : {}"};
    return lines;
}

// The answer goes first: the purchase ends the offer, and a popup of the level-up offer may follow. With every pet
// unlocked meanwhile there is nothing to buy, and no purchase to report.
void Popup_TLE_DynamicOffer_UnlockAll::OnOfferClicked(int displayPrice) {
    price = displayPrice;
    DiamondPayment::Of(*this).Arm(price, [this](int paid) {
        // The manager is asked for its current list; remainingPetsToUnlock is only the list Init
        // received and is not updated by later unlocks.
        if (TLEManager::Instance()->GetRemainingPetsToUnlock().empty()) {
            HidePopup();
            return;
        }
        AnswerPayment(true, true);
        TLEManager::Instance()->OnUnlockAllOfferBought(paid, ShoppingOrigin::POPUP);
    });
}

void Popup_TLE_DynamicOffer_UnlockAll::RaiseAnswer(bool response, bool couldAfford) {
    PetFamilyOffer::RaiseAnswer<Popup_TLE_DynamicOffer_UnlockAll>("tle_unlock_all", response, couldAfford,
                                                                  offerDisplay->DiamondsPrice(), {});
}

}  // namespace Game
