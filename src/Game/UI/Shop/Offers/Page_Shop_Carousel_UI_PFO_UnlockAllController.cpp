/*
 * Sells all the locked pets of a family in one diamond purchase. The slide passes the pets and
 * their price to Init, which displays them and listens for a press; the press arms a payment whose
 * handler unlocks the pets and then raises the answer. The pets and price stay as given until the
 * next Init.
 */
#include "Game/UI/Shop/Offers/Page_Shop_Carousel_UI_PFO_UnlockAllController.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/UI/Shop/Offers/UI_PFO_UnlockAllDisplay.h"

namespace Game {

REGISTER(Page_Shop_Carousel_UI_PFO_UnlockAllController)

void Page_Shop_Carousel_UI_PFO_UnlockAllController::Init(PetDatas petsToUnlock, int offerPrice) {
    m_PetsToUnlock = std::move(petsToUnlock);
    m_OfferPrice = offerPrice;
    offerDisplay->Display(m_PetsToUnlock, m_OfferPrice);
    // Removed first because Init is repeated on every refresh of a shown slide, and a press must
    // be handled once.
    offerDisplay->onOfferBought.RemoveAll(this);
    offerDisplay->onOfferBought.Add(this, &Page_Shop_Carousel_UI_PFO_UnlockAllController::OnOfferClicked);
    PlayerData::Instance()->SetFamilyPromotionShown(true);
}

void Page_Shop_Carousel_UI_PFO_UnlockAllController::OnDestroy() {
    if (offerDisplay)
        offerDisplay->onOfferBought.RemoveAll(this);
}

void Page_Shop_Carousel_UI_PFO_UnlockAllController::Show() {
    Owner().SetActive(true);
}

void Page_Shop_Carousel_UI_PFO_UnlockAllController::Hide() {
    Owner().SetActive(false);
}

// Armed by this press alone, at the price that the button shows; a refusal answers nothing.
void Page_Shop_Carousel_UI_PFO_UnlockAllController::OnOfferClicked() {
    DiamondPayment::Of(*this).Arm(offerDisplay->DiamondsPrice(), [this](int) {
        PurchaseOffer();
        AnswerPayment(true, true);
    });
}

void Page_Shop_Carousel_UI_PFO_UnlockAllController::PurchaseOffer() {
    // Raised for the whole payout, so that the slide ignores the unlocks made by it and does not
    // swap the list midway.
    purchasing = true;
    PetFamilyOffer::PurchaseUnlockAll(m_PetsToUnlock, m_OfferPrice);
    purchasing = false;
}

void Page_Shop_Carousel_UI_PFO_UnlockAllController::AnswerPayment(bool response, bool couldAfford) {
    // The text is built from m_PetsToUnlock, which the purchase leaves in this controller, so the
    // pets sold can still be named afterwards.
    PetFamilyOffer::RaiseAnswer<Page_Shop_Carousel_UI_PFO_UnlockAllController>(
        "pfo_unlock_all", response, couldAfford, offerDisplay->DiamondsPrice(),
        [this] { return PetFamilyOffer::UnlockPetsText(m_PetsToUnlock); });
}

}  // namespace Game
