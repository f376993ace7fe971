/*
 * Puts a diamond price to the player and reports one outcome for a showing. ShowPopup has to run
 * before Init, because Answer ignores everything unless isAsking is set, including the automatic
 * yes to a small price. The flag is cleared before an event goes out, so a showing ends as
 * answered or as dismissed, not both.
 */
#include "Game/Popups/Popup_PaymentConfirmation.h"

#include "Engine/UI/Label.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(Popup_PaymentConfirmation)

void Popup_PaymentConfirmation::Init(int price) {
    // A price equal to the threshold is still asked about.
    if (price < DesignData().GetGameParametersData()->paymentConfirmationThreshold) {
        AcceptPayment();
        return;
    }
    diamondsPrice = price;
    const std::string text = Hollowpine::SpaceSeparate(std::to_string(price));
    priceText->SetText(text);
    buttonPriceText->SetText(text);
}

void Popup_PaymentConfirmation::ShowPopup(bool forceAnimation) {
    isAsking = true;
    PlayerData::onDiamondsChanged.RemoveAll(this);
    PlayerData::onDiamondsChanged.Add(this, &Popup_PaymentConfirmation::OnDiamondsChanged);
    Popup::ShowPopup(forceAnimation);
}

void Popup_PaymentConfirmation::HidePopup() {
    const bool isUnanswered = std::exchange(isAsking, false);
    PlayerData::onDiamondsChanged.RemoveAll(this);
    Popup::HidePopup();
    if (isUnanswered)
        onDismissed.Raise();
}

void Popup_PaymentConfirmation::OnDiamondsChanged(int diamonds) {
    if (diamonds < diamondsPrice)
        RefusePayment();
}

void Popup_PaymentConfirmation::Answer(bool accepted) {
    // Clearing the flag first makes a second answer do nothing, and lets HidePopup see an answered
    // showing, so that onDismissed stays quiet.
    if (!std::exchange(isAsking, false))
        return;
    HidePopup();
    onPopupPaymentConfirmationClosed.Raise(accepted);
}

}  // namespace Game
