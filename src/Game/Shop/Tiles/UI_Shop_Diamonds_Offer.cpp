/*
 * Fills a diamond pack's tile from its shortcode, the one key to its diamonds, its event bonus and
 * its price. Nothing here calls Refresh, so the owner must call it to fill the tile, and again
 * when the event's phase changes. A press goes from the purchase button, through the handler set
 * in OnCreate, to the owner's callback.
 */
#include "Game/Shop/Tiles/UI_Shop_Diamonds_Offer.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Game/Events/TLEManager.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UIPurchaseButton.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(UI_Shop_Diamonds_Offer)

void UI_Shop_Diamonds_Offer::OnCreate() {
    purchaseButton->onUIPurchaseButtonClicked = [this] { ButtonClicked(); };
}

UIPurchaseButton& UI_Shop_Diamonds_Offer::GetUIPurchaseButton() const {
    return *purchaseButton;
}

int UI_Shop_Diamonds_Offer::DiamondsAmount() const {
    return Shop::GetDiamondsQuantityForDiamondsPack(diamondsPackOfferShortCode);
}

int UI_Shop_Diamonds_Offer::TLECurrencyAmount() const {
    return Shop::GetTLERewardAmountForDiamondsPack(diamondsPackOfferShortCode);
}

void UI_Shop_Diamonds_Offer::Refresh() {
    const auto events = TLEManager::Instance();
    // With no event manager the tile falls back to the base view.
    if (events && events->Phase() == TLEPhase::LOOT)
        ShowTLEView();
    else
        ShowBaseView();
    DiamondsAmountText->SetText(Hollowpine::SpaceSeparate(std::to_string(DiamondsAmount())));
    purchaseButton->SetLayout(true);
    purchaseButton->SetPrice(diamondsPackOfferShortCode);
}

void UI_Shop_Diamonds_Offer::ShowBaseView() {
    baseImageLayout->SetActive(true);
    tleImageLayout->SetActive(false);
}

void UI_Shop_Diamonds_Offer::ShowTLEView() {
    baseImageLayout->SetActive(false);
    tleImageLayout->SetActive(true);
    tleCurrencyDisplay->SetText("+" + Hollowpine::SpaceSeparate(std::to_string(TLECurrencyAmount())));
}

void UI_Shop_Diamonds_Offer::ButtonClicked() {
    // Calling an empty std::function throws, so a press does nothing until the owner has set its
    // callback.
    if (!onDiamondsPackOfferClicked)
        return;
    // A standard exception from the owner's callback is logged and goes no further up into the
    // button.
    try {
        onDiamondsPackOfferClicked(diamondsPackOfferShortCode);
    } catch (const std::exception& error) {
        Base::Log::Error("{}", error.what());
    }
}

}  // namespace Game
