#include "Game/Popups/Shop/Popup_PFO_UnlockAll.h"

#include "Base/Log.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/UI/Shop/Offers/UI_PFO_UnlockAllDisplay.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_PFO_UnlockAll)

void Popup_PFO_UnlockAll::Init(PetDatas petsToUnlock, int offerPrice, bool openedByUser) {
    m_PetsToUnlock = std::move(petsToUnlock);
    m_OfferPrice = offerPrice;
    m_openedByUser = openedByUser;
    offerDisplay->Display(m_PetsToUnlock, m_OfferPrice);
    offerDisplay->onOfferBought.RemoveAll(this);
    offerDisplay->onOfferBought.Add(this, &Popup_PFO_UnlockAll::OnOfferClicked);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    InfoButton::onInfoButtonClicked.Add(this, &Popup_PFO_UnlockAll::OnInfoButtonClicked);
    PlayerData::Instance()->SetFamilyPromotionShown(true);
}

void Popup_PFO_UnlockAll::HidePopup() {
    offerDisplay->onOfferBought.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    DiamondPayment::Of(*this).Cancel();
    Popup::HidePopup();
}

void Popup_PFO_UnlockAll::OnInfoButtonClicked(InfoButton& info) {
    if (&info == infoButton.Get())
        InfoPanel::Instance()->SetText(QZR::Localization::Localize(infoButtonLocalizationKey),
                                       Engine::Label::Align::Center);
}

// A refusal in the confirmation leaves the popup open, to be bought still.
void Popup_PFO_UnlockAll::OnOfferClicked() {
    DiamondPayment::Of(*this).Arm(offerDisplay->DiamondsPrice(), [this](int) {
        if (PurchaseOffer()) {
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

void Popup_PFO_UnlockAll::RefusePayment() {
    Base::Log::Info("[PFOEvent] Dynamic Offer : Refusing Payment");
    AnswerPayment(false, false);
}

void Popup_PFO_UnlockAll::AcceptPayment(bool couldAfford) {
    Base::Log::Info("[PFOEvent] Dynamic Offer : AcceptingPayment, couldAfford : {}", couldAfford ? "True" : "False");
    AnswerPayment(true, couldAfford);
}

void Popup_PFO_UnlockAll::AnswerPayment(bool response, bool couldAfford) {
    HidePopup();
    Base::Log::Info("[Analytics] [PFO] Answer payment : Unlock all, responseEvent : {}", response ? "True" : "False");
    PetFamilyOffer::RaiseAnswer<Popup_PFO_UnlockAll>("pfo_unlock_all", response, couldAfford,
                                                     offerDisplay->DiamondsPrice(),
                                                     [this] { return PetFamilyOffer::UnlockPetsText(m_PetsToUnlock); });
}

}  // namespace Game
