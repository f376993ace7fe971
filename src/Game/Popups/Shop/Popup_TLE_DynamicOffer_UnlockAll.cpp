#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_UnlockAll.h"

#include "Base/Log.h"
#include "Game/Events/TLEManager.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_UnlockAllDisplay.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_TLE_DynamicOffer_UnlockAll)

void Popup_TLE_DynamicOffer_UnlockAll::Init(PetDatas pets, int) {
    remainingPetsToUnlock = std::move(pets);
    offerDisplay->Display(remainingPetsToUnlock);
    offerDisplay->onOfferBought.RemoveAll(this);
    offerDisplay->onOfferBought.Add(this, &Popup_TLE_DynamicOffer_UnlockAll::OnOfferClicked);
    offerDisplay->onOfferTimedOut.RemoveAll(this);
    offerDisplay->onOfferTimedOut.Add(this, &Popup_TLE_DynamicOffer_UnlockAll::OnOfferTimedOut);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    InfoButton::onInfoButtonClicked.Add(this, &Popup_TLE_DynamicOffer_UnlockAll::OnInfoButtonClicked);
}

void Popup_TLE_DynamicOffer_UnlockAll::HidePopup() {
    offerDisplay->onOfferBought.RemoveAll(this);
    offerDisplay->onOfferTimedOut.RemoveAll(this);
    offerDisplay->StopRefreshingTimer();
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    DiamondPayment::Of(*this).Cancel();
    Popup::HidePopup();
}

void Popup_TLE_DynamicOffer_UnlockAll::OnInfoButtonClicked(InfoButton& info) {
    if (&info == infoButton.Get())
        InfoPanel::Instance()->SetText(QZR::Localization::Localize(infoButtonLocalizationKey),
                                       Engine::Label::Align::Center);
}

// The answer goes first: the purchase ends the offer, and a popup of the level-up offer may follow. With every pet
// unlocked meanwhile there is nothing to buy, and no purchase to report.
void Popup_TLE_DynamicOffer_UnlockAll::OnOfferClicked(int displayPrice) {
    price = displayPrice;
    DiamondPayment::Of(*this).Arm(price, [this](int paid) {
        if (TLEManager::Instance()->GetRemainingPetsToUnlock().empty()) {
            HidePopup();
            return;
        }
        AnswerPayment(true, true);
        TLEManager::Instance()->OnUnlockAllOfferBought(paid, ShoppingOrigin::POPUP);
    });
}

void Popup_TLE_DynamicOffer_UnlockAll::RefusePayment() {
    Base::Log::Info("[TLEEvent] Dynamic Offer : Refusing Payment");
    AnswerPayment(false, false);
}

void Popup_TLE_DynamicOffer_UnlockAll::AcceptPayment(bool couldAfford) {
    Base::Log::Info("[TLEEvent] Dynamic Offer : AcceptingPayment, couldAfford : {}", couldAfford ? "True" : "False");
    AnswerPayment(true, couldAfford);
}

void Popup_TLE_DynamicOffer_UnlockAll::AnswerPayment(bool response, bool couldAfford) {
    HidePopup();
    Base::Log::Info("[Analytics] [TLE] Answer payment : Unlock all, responseEvent : {}", response ? "True" : "False");
    PetFamilyOffer::RaiseAnswer<Popup_TLE_DynamicOffer_UnlockAll>("tle_unlock_all", response, couldAfford,
                                                                  offerDisplay->DiamondsPrice(), {});
}

}  // namespace Game
