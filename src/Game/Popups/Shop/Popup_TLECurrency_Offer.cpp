/*
 * Offers a missing amount of event currency for diamonds. The amount given at the start is the
 * only stored figure: the price is worked out from it and the event's rate each time it is needed,
 * so the shown price and the paid one come from one formula. With enough diamonds, accepting
 * raises the purchase event and hides the popup. With too few, it opens the diamond packs and
 * follows them through a chain of listeners, from the answer to the purchase to a refresh of the
 * texts. Hiding the popup takes that chain down.
 */
#include "Game/Popups/Shop/Popup_TLECurrency_Offer.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_HC_Offer.h"
#include "Game/Shop/Shop.h"
#include "Hollowpine/Extensions/StringExtensions.h"

#include <cmath>

namespace Game {

REGISTER(Popup_TLECurrency_Offer)

int Popup_TLECurrency_Offer::GetAmountOfHardCurrencyNeededToBuyAmountOfTLECurrency(int amount) {
    const float rate = TLEManager::Instance()->GetTLEParametersData().GetDiamondsToTLECurrencyConversionRate();
    // The rate counts currency per diamond and is inverted below. In floating point a rate of 0
    // would give infinity, which has no defined conversion to int.
    if (rate == 0)
        throw Base::InvalidOperationError("Invalid conversion rate.");
    const float diamondsPerCurrency = 1.0f / rate;
    // Rounded up, so a fraction costs a whole diamond: at a rate of 4, an amount of 10 gives 0.25
    // * 10 = 2.5, and the price is 3.
    return static_cast<int>(std::ceil(diamondsPerCurrency * static_cast<float>(amount)));
}

int Popup_TLECurrency_Offer::GetHardCurrencyAmountNeeded() const {
    return GetAmountOfHardCurrencyNeededToBuyAmountOfTLECurrency(m_TLECurrencyAmountNeeded);
}

void Popup_TLECurrency_Offer::Init(int value) {
    m_TLECurrencyAmountNeeded = value;
    // Removing first keeps a single registration when the popup is initialised again; otherwise
    // one press would accept twice.
    m_AcceptButton->onClick.RemoveAll(this);
    m_AcceptButton->onClick.Add(this, &Popup_TLECurrency_Offer::AcceptOffer);
    RefreshTexts();
    ShowPopup(true);
    if (m_SquaresVFX)
        m_SquaresVFX->Play();
}

void Popup_TLECurrency_Offer::RefreshTexts() {
    m_TLECurrencyAmountText->SetText("+" + Hollowpine::SpaceSeparate(std::to_string(m_TLECurrencyAmountNeeded)));
    m_HardCurrencyAmountText->SetText(std::to_string(GetHardCurrencyAmountNeeded()));
}

void Popup_TLECurrency_Offer::AcceptOffer() {
    Answer(true);
    const int price = GetHardCurrencyAmountNeeded();
    const int diamonds = PlayerData::Instance()->Diamonds();
    if (diamonds >= price)
        return PurchaseOfferAndClosePopup();
    auto& packs = PopupManager::Instance()->OpenPopup<Popup_HC_Offer>();
    // The packs are told the shortfall only: for a price of 120 with 45 diamonds in hand, that is
    // 75.
    packs.Initialize(price - diamonds);
    packs.onOfferAnswered.RemoveAll(this);
    packs.onOfferAnswered.Add(this, &Popup_TLECurrency_Offer::OnDiamondsOfferAnswered);
    Popup::onPopupClosed.RemoveAll(this);
    Popup::onPopupClosed.Add(this, &Popup_TLECurrency_Offer::OnPopupClosed);
}

void Popup_TLECurrency_Offer::OnDiamondsOfferAnswered(bool wantsToBuy) {
    if (const auto packs = PopupManager::Instance()->GetVisiblePopup<Popup_HC_Offer>())
        packs->onOfferAnswered.RemoveAll(this);
    if (wantsToBuy) {
        Shop::onAnyDiamondsOfferPurchased.RemoveAll(this);
        Shop::onAnyDiamondsOfferPurchased.Add(this, &Popup_TLECurrency_Offer::OnAnyDiamondsOfferPurchased);
    }
}

void Popup_TLECurrency_Offer::OnAnyDiamondsOfferPurchased() {
    Shop::onAnyDiamondsOfferPurchased.RemoveAll(this);
    RefreshTexts();
}

void Popup_TLECurrency_Offer::OnPopupClosed(Popup& popup) {
    // The event is shared by all popups, so others closing arrive here too. The type check is also
    // what makes the cast below valid.
    if (popup.GetPopupTypeEnum() != PopupTypeEnum::Popup_HC_Offer)
        return;
    static_cast<Popup_HC_Offer&>(popup).onOfferAnswered.RemoveAll(this);
    Shop::onAnyDiamondsOfferPurchased.RemoveAll(this);
}

void Popup_TLECurrency_Offer::PurchaseOfferAndClosePopup() {
    const int price = GetHardCurrencyAmountNeeded();
    // Checked again because this method is public and can be reached without AcceptOffer. On
    // failure the popup stays open and nothing is raised.
    if (PlayerData::Instance()->Diamonds() < price) {
        Base::Log::Error("Tried to purchase offer with insufficient funds!");
        return;
    }
    onOfferPurchasedAndClose.Raise(price);
    HidePopup();
}

void Popup_TLECurrency_Offer::RefuseOffer() {
    Answer(false);
    HidePopup();
}

// Every listener goes with the popup, so that a later diamond pack finds none of them.
void Popup_TLECurrency_Offer::HidePopup() {
    if (m_SquaresVFX)
        m_SquaresVFX->Stop();
    StopListening();
    Popup::HidePopup();
}

void Popup_TLECurrency_Offer::StopListening() {
    if (const auto packs = PopupManager::Instance()->GetVisiblePopup<Popup_HC_Offer>())
        packs->onOfferAnswered.RemoveAll(this);
    Popup::onPopupClosed.RemoveAll(this);
    Shop::onAnyDiamondsOfferPurchased.RemoveAll(this);
}

void Popup_TLECurrency_Offer::Answer(bool accepted) {
    // A listener that throws is logged and goes no further, so the payment or the hide that
    // follows the answer still takes place.
    try {
        onOfferAnswered.Raise(accepted);
    } catch (const std::exception& error) {
        Base::Log::Error("{}", error.what());
    }
}

}  // namespace Game
