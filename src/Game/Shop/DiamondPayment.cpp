/*
 * Takes one diamond payment from question to answer. Request checks the balance, arms itself
 * through Arm and then opens the confirmation; Arm keeps the price and callbacks and listens to
 * the popup's two static events. Whichever event comes first reaches OnAnswer, which disarms and
 * runs at most one callback. The static lastArmed lets a new arming settle the one before it,
 * whichever object that one lives on.
 */
#include "Game/Shop/DiamondPayment.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Popup_PaymentConfirmation.h"
#include "Game/Popups/Shop/Popup_HC_Offer.h"

namespace Game {
namespace {

void DismissConfirmation() {
    const auto confirmation = Engine::Scene::FindFirst<Popup_PaymentConfirmation>();
    if (confirmation && confirmation->IsAsking())
        confirmation->HidePopup();
}

}  // namespace

REGISTER(DiamondPayment)

DiamondPayment& DiamondPayment::Of(const Engine::Component& requester) {
    return requester.Owner().Ensure<DiamondPayment>();
}

bool DiamondPayment::Request(int price, Purchase purchase, Refusal refusal) {
    // With 30 diamonds and a price of 50, the offer is opened for the missing 20. A disabled
    // component skips it and is turned down by Arm.
    if (IsActiveAndEnabled() && PlayerData::Instance()->Diamonds() < price) {
        PopupManager::Instance()->OpenPopup<Popup_HC_Offer>().Initialize(price - PlayerData::Instance()->Diamonds());
        return false;
    }
    // Arming comes first, because a small price is answered while the confirmation opens.
    if (!Arm(price, std::move(purchase), std::move(refusal)))
        return false;
    PopupManager::Instance()->OpenPopup<Popup_PaymentConfirmation>().Init(price);
    return true;
}

bool DiamondPayment::Arm(int price, Purchase purchase, Refusal refusal) {
    if (!IsActiveAndEnabled() || PlayerData::Instance()->Diamonds() < price)
        return false;
    // An earlier question has to go first, or its end would be taken for the answer to this one.
    DismissConfirmation();
    // A purchase still armed is refused here; one already answered ignores the call.
    if (lastArmed)
        lastArmed->OnDismissed();

    lastArmed = this;
    pending = Pending{price, std::move(purchase), std::move(refusal)};
    Popup_PaymentConfirmation::onPopupPaymentConfirmationClosed.Add(this, &DiamondPayment::OnAnswer);
    Popup_PaymentConfirmation::onDismissed.Add(this, &DiamondPayment::OnDismissed);
    return true;
}

void DiamondPayment::Cancel() {
    if (!IsArmed())
        return;
    // Disarmed before the popup hides, so that its closing events find no listener.
    Disarm();
    DismissConfirmation();
}

// It is disarmed before a callback runs, since that may ask for the next payment.
void DiamondPayment::OnAnswer(bool accepted) {
    if (!IsArmed())
        return;
    const Pending answered = Disarm();
    if (accepted)
        answered.purchase(answered.price);
    else if (answered.refusal)
        answered.refusal();
}

DiamondPayment::Pending DiamondPayment::Disarm() {
    Popup_PaymentConfirmation::onPopupPaymentConfirmationClosed.RemoveAll(this);
    Popup_PaymentConfirmation::onDismissed.RemoveAll(this);
    // Needs a pending purchase, which both callers check through IsArmed.
    return *std::exchange(pending, std::nullopt);
}

}  // namespace Game
