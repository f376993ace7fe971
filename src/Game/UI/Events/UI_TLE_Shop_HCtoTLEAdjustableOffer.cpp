/*
 * Sells event currency in an adjustable amount. The amount lives in the currency display alone,
 * and the other values are worked out from it. Start has to run first, because it reads the floor
 * and the step from the event parameters and puts the opening amount in the display. Each step
 * then changes the display, reprices the buy button and switches the minus button, in that order,
 * as the last two read the amount back.
 */
#include "Game/UI/Events/UI_TLE_Shop_HCtoTLEAdjustableOffer.h"

#include "Engine/UI/Controls/Button.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Widgets/HoldableButton.h"
#include "Game/UI/Widgets/TLECurrencyDisplay.h"
#include "Game/UI/Widgets/UI_HCButton.h"

namespace Game {

REGISTER(UI_TLE_Shop_HCtoTLEAdjustableOffer)

// Each update of a held button is one step, whatever value it carries.
void UI_TLE_Shop_HCtoTLEAdjustableOffer::Start() {
    // Clearing first keeps one handler per button if Start runs again; with two, a single update
    // would count as two steps.
    plusButton->OnValueUpdate.RemoveAll(this);
    plusButton->OnValueUpdate.Add(this, [this](float) { Add(); });
    minusButton->OnValueUpdate.RemoveAll(this);
    minusButton->OnValueUpdate.Add(this, [this](float) { Subtract(); });
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    startAmount = parameters.adjustableTLEOfferStartAmount;
    amountToAdd = parameters.adjustableTLEOfferAddAmount;
    currencyDisplay->SetAmount(startAmount);
    RefreshHCButtonValue();
    RefreshButtonAvailablity();
}

void UI_TLE_Shop_HCtoTLEAdjustableOffer::OnDestroy() {
    plusButton->OnValueUpdate.RemoveAll(this);
    minusButton->OnValueUpdate.RemoveAll(this);
}

void UI_TLE_Shop_HCtoTLEAdjustableOffer::Add() {
    currencyDisplay->AddAmount(amountToAdd);
    RefreshHCButtonValue();
    RefreshButtonAvailablity();
}

void UI_TLE_Shop_HCtoTLEAdjustableOffer::Subtract() {
    currencyDisplay->AddAmount(-amountToAdd);
    // A minus step at the floor is undone here: with a floor and a step of 200, 200 falls to 0 and
    // is put back to 200.
    if (currencyDisplay->CurrentAmount() < startAmount)
        currencyDisplay->SetAmount(startAmount);
    RefreshHCButtonValue();
    RefreshButtonAvailablity();
}

int UI_TLE_Shop_HCtoTLEAdjustableOffer::Amount() const {
    return currencyDisplay->CurrentAmount();
}

int UI_TLE_Shop_HCtoTLEAdjustableOffer::Price() const {
    return buyButton->Price();
}

bool UI_TLE_Shop_HCtoTLEAdjustableOffer::MinusInteractable() const {
    return minusButtonComp->IsInteractable();
}

void UI_TLE_Shop_HCtoTLEAdjustableOffer::RefreshHCButtonValue() {
    // The whole amount is converted afresh, so the price depends on the amount shown and not on
    // the steps that led to it.
    buyButton->SetPrice(TLEManager::Instance()->GetTLEParametersData().ConvertTLECurrencyIntoDiamonds(
        currencyDisplay->CurrentAmount()));
}

void UI_TLE_Shop_HCtoTLEAdjustableOffer::RefreshButtonAvailablity() {
    // Subtract never leaves the amount under the floor, so "different" is enough to mean "above".
    const bool above = currencyDisplay->CurrentAmount() != startAmount;
    minusButton->SetInteractable(above);
    minusButtonComp->SetInteractable(above);
}

// The buy button's affordable press arms the payment, and a press made again before the answer takes the place of the
// first: one "yes" charges once.
void UI_TLE_Shop_HCtoTLEAdjustableOffer::OnPurchaseButtonClicked() {
    DiamondPayment::Of(*this).Arm(buyButton->Price(), [](int price) { onOfferPurchasedAndClose.Raise(price); });
}

}  // namespace Game
