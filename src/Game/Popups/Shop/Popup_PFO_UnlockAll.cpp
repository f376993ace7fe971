/*
 * Sells the unlocking of a family's locked pets at a price fixed by the caller. Init stores the
 * pets and the price, shows them and listens to the display; a press arms the payment, whose
 * callback unlocks the pets and reports the purchase through the base class.
 */
#include "Game/Popups/Shop/Popup_PFO_UnlockAll.h"

#include "Game/Data/Player/PlayerData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/UI/Shop/Offers/UI_PFO_UnlockAllDisplay.h"

namespace Game {

REGISTER(Popup_PFO_UnlockAll)

void Popup_PFO_UnlockAll::Init(PetDatas petsToUnlock, int offerPrice, bool openedByUser) {
    m_PetsToUnlock = std::move(petsToUnlock);
    m_OfferPrice = offerPrice;
    // ShouldUseCloseButtonDelay reads this: an offer that opened by itself delays its cross.
    m_openedByUser = openedByUser;
    offerDisplay->Display(m_PetsToUnlock, m_OfferPrice);
    // Init may be called again on the same popup, and a second handler would arm the payment twice
    // for one press.
    offerDisplay->onOfferBought.RemoveAll(this);
    offerDisplay->onOfferBought.Add(this, &Popup_PFO_UnlockAll::OnOfferClicked);
    ListenToInfoButton();
    // Recorded however the popup was opened, by the player too.
    PlayerData::Instance()->SetFamilyPromotionShown(true);
}

void Popup_PFO_UnlockAll::HidePopup() {
    offerDisplay->onOfferBought.RemoveAll(this);
    Popup_PetGroupOffer::HidePopup();
}

const Popup_PetGroupOffer::LogLines& Popup_PFO_UnlockAll::Lines() const {
    static constexpr LogLines lines{"[Analytics] [PFO] Answer payment : Unlock all, responseEvent : {}",
                                    "[PFOEvent] Dynamic Offer : Refusing Payment",
                                    "[PFOEvent] Dynamic Offer : AcceptingPayment, couldAfford : {}"};
    return lines;
}

// A refusal in the confirmation leaves the popup open, to be bought still.
void Popup_PFO_UnlockAll::OnOfferClicked() {
    DiamondPayment::Of(*this).Arm(offerDisplay->DiamondsPrice(), [this](int) {
        if (PurchaseOffer()) {
            // AnswerPayment also hides the popup, so only the other branch does it directly.
            AnswerPayment(true, true);
        } else {
            // Nothing was given and nothing spent: there is no purchase to report.
            HidePopup();
        }
    });
}

bool Popup_PFO_UnlockAll::PurchaseOffer() {
    return PetFamilyOffer::PurchaseUnlockAll(m_PetsToUnlock, m_OfferPrice);
}

void Popup_PFO_UnlockAll::RaiseAnswer(bool response, bool couldAfford) {
    // The pets' text is passed as a function that reads m_PetsToUnlock, so the list must still be
    // held after the popup is hidden.
    PetFamilyOffer::RaiseAnswer<Popup_PFO_UnlockAll>("pfo_unlock_all", response, couldAfford,
                                                     offerDisplay->DiamondsPrice(),
                                                     [this] { return PetFamilyOffer::UnlockPetsText(m_PetsToUnlock); });
}

}  // namespace Game
