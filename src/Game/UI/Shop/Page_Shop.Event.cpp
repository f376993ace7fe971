// The event's part of the third panel: what the event is and how long it has left, the player's event currency, and
// three keys sold for it. The tab shows only to a player who entered the event while its loot phase ran.
#include "Game/UI/Shop/Page_Shop.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Events/TLE_FTUEevents.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_TLECurrency_Offer.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Events/TLEShopExpirationTimer.h"
#include "Game/UI/Events/UI_Frame_TLE.h"
#include "Game/UI/Events/UI_TLE_PetsUnlockList.h"
#include "Game/UI/Events/UI_TLE_Shop_HCtoTLEAdjustableOffer.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

#include <algorithm>

namespace Game {

namespace {

// Grouped as every other figure of the shop is.
std::string DigitGroups(int amount) {
    return Hollowpine::EnhancedUI::IntSplit(amount, " ", 3);
}

}  // namespace

void Page_Shop::AddTLEListeners() {
    TLEManager::onInitialized.Add(this, &Page_Shop::OnTLEManagerInitialized);
    TLEManager::onTLEDatesRefreshed.Add(this, &Page_Shop::OnTLEDatesRefreshed);
    TLEManager::onTLEStart.Add(this, &Page_Shop::OnTLEStart);
    TLEManager::onTLEEndLoot.Add(this, &Page_Shop::OnTLEEndLoot);
    TLEManager::onTLEEndShop.Add(this, &Page_Shop::OnTLEEndShop);
    PlayerData::onTLECurrencyChanged.Add(this, &Page_Shop::OnTLECurrencyChanged);
    Popup_TLECurrency_Offer::onOfferPurchasedAndClose.Add(this, &Page_Shop::OnTLECurrencyOfferPurchasedAndClose);
    TLE_FTUEevents::onTLE_FTUEStateChanged.Add(this, &Page_Shop::OnTLE_FTUEStateChanged);
    UI_Frame_TLE::onTLEFrameClicked.Add(this, [this] { SetPanel(kEventPanel); });
    UI_TLE_Shop_HCtoTLEAdjustableOffer::onOfferPurchasedAndClose.Add(
        this, [](int diamonds) { PurchaseTLECurrencyWithDiamonds(diamonds, "shop_tle_adjustable_currency_offer"); });
    // Back on the main screen, event currency flies to the HUD's frame.
    PagesPanel::onHidePages.Add(this, [](int) { UI_Frame_TLE::onTLEFrameVisible.Raise(); });
    if (initialized && TLEManager::Instance()->Initialized())
        OnTLEManagerInitialized();
}

void Page_Shop::RemoveTLEListeners() {
    TLEManager::onInitialized.RemoveAll(this);
    TLEManager::onTLEDatesRefreshed.RemoveAll(this);
    TLEManager::onTLEStart.RemoveAll(this);
    TLEManager::onTLEEndLoot.RemoveAll(this);
    TLEManager::onTLEEndShop.RemoveAll(this);
    PlayerData::onTLECurrencyChanged.RemoveAll(this);
    Popup_TLECurrency_Offer::onOfferPurchasedAndClose.RemoveAll(this);
    TLE_FTUEevents::onTLE_FTUEStateChanged.RemoveAll(this);
    UI_Frame_TLE::onTLEFrameClicked.RemoveAll(this);
    UI_TLE_Shop_HCtoTLEAdjustableOffer::onOfferPurchasedAndClose.RemoveAll(this);
    PagesPanel::onHidePages.RemoveAll(this);
}

bool Page_Shop::TLETabShown() const {
    return tleSection->IsActive() && !panels.empty() && !panels.at(kEventPanel).hidden;
}

bool Page_Shop::TLEPanelInView() const {
    return currentPanel == kEventPanel && PagesPanel::PagesInView() && PagesPanel::CurrentPageIndex() == pageIndex;
}

// Before the page is set up there is nothing to show; set-up catches up with the event.
void Page_Shop::OnTLEManagerInitialized() {
    if (!initialized)
        return;
    const TLEManager& tle = *TLEManager::Instance();
    if (tle.TLEisShopActive() && tle.StartPhase() == TLEPhase::LOOT) {
        ShowTLETab();
        InitTLEShopTab();
    } else {
        HideTLETab();
    }
    // The free egg offers pay event currency only while the loot phase runs, so only then do they promise it.
    if (tle.TLEisLootActive() && tle.StartPhase() == TLEPhase::LOOT)
        ShowFreeEggsOffersTLE();
    else
        ShowFreeEggsOffersBasic();
    RefreshDiamondPacks();
}

void Page_Shop::ShowTLETab() {
    Base::Log::Info("Shop Show TLE Tab");
    tleSection->SetActive(true);
    RefreshTLETabLabel();
    Panel& panel = panels.at(kEventPanel);
    if (panel.hidden)
        panel.Show();
    panel.SetEnabled(currentPanel == kEventPanel);
    if (tleKeyOffer2SquaresVFX)
        tleKeyOffer2SquaresVFX->Play();
    if (tleKeyOffer3SquaresVFX)
        tleKeyOffer3SquaresVFX->Play();
    currencyCounter.Show(*tleCurrencyAmount, PlayerData::Instance()->TLECurrency());
}

// The piggy bank shares the panel: while it is switched on only the event's part goes.
void Page_Shop::HideTLETab() {
    tleSection->SetActive(false);
    RefreshTLETabLabel();
    RefreshPiggyBankTab();
    if (tleKeyOffer2SquaresVFX)
        tleKeyOffer2SquaresVFX->Stop();
    if (tleKeyOffer3SquaresVFX)
        tleKeyOffer3SquaresVFX->Stop();
}

// The panel is the event's while its part shows, and else the piggy bank's. The label follows the language by its
// own key, which would put back the template's over a text set here.
void Page_Shop::RefreshTLETabLabel() {
    panelTabLabels.at(kEventPanel)
        ->Owner()
        .Get<TextLocalizer_QX>()
        ->SetKey(tleSection->IsActive() ? "shop_tab_event" : "shop_tab_piggy");
}

void Page_Shop::InitTLEShopTab() {
    RefreshTLEDescriptionAndExpirationText();
    RefreshTLEExpirationTimer();
    currencyCounter.Show(*tleCurrencyAmount, PlayerData::Instance()->TLECurrency());
    UpdateTLEKeyOfferPurchaseButtons();
    Owner().GetInChildren<UI_TLE_PetsUnlockList>(true)->InitCards(TLEManager::Instance()->GetTLEParametersData());
}

void Page_Shop::RefreshTLEDescriptionAndExpirationText() {
    RefreshTLEDescriptionAndExpirationText(TLEManager::Instance()->Phase());
}

void Page_Shop::RefreshTLEDescriptionAndExpirationText(TLEPhase phase) {
    const bool loot = phase == TLEPhase::LOOT;
    tleDescriptionText->SetText(TLEManager::Instance()->FillTLECurrencyNameString(
        QZR::Localization::Localize(loot ? tleLootPhaseDescriptionKey : tleShopPhaseDescriptionKey)));
    tleExpirationText->SetText(
        QZR::Localization::Localize(loot ? tleLootPhaseExpirationTextKey : tleShopPhaseExpirationTextKey));
}

// The loot phase counts down to its own end; after it, the shop counts down to the end of the whole event.
Base::DateTime Page_Shop::TLEPhaseEndDate() const {
    const TLEManager& tle = *TLEManager::Instance();
    const TLEParametersData& parameters = tle.GetTLEParametersData();
    return tle.Phase() == TLEPhase::LOOT ? parameters.TLELootEndDate : parameters.TLECompleteEndDate;
}

void Page_Shop::RefreshTLEExpirationTimer() {
    tleExpirationTimer->Owner().Get<TLEShopExpirationTimer>()->Init(TLEPhaseEndDate());
}

// The buttons take a press whatever the balance, since a short one leads to the exchange; the price shows whether the
// currency pays it.
void Page_Shop::UpdateTLEKeyOfferPurchaseButtons() {
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    const int currency = PlayerData::Instance()->TLECurrency();
    const auto show = [&](int price, Engine::Label& priceText, Engine::Image& face) {
        priceText.SetText(DigitGroups(price));
        UIParameters::Instance()->ShowPrice(face, priceText, currency >= price);
    };
    show(parameters.shopTLEKeyOffer1Price, *tleKeyOffer1PriceText, *tleKeyOffer1PurchaseButtonImage);
    show(parameters.shopTLEKeyOffer2Price, *tleKeyOffer2PriceText, *tleKeyOffer2PurchaseButtonImage);
    show(parameters.shopTLEKeyOffer3Price, *tleKeyOffer3PriceText, *tleKeyOffer3PurchaseButtonImage);
}

void Page_Shop::TryPurchaseTLEKeyOffer(int offerIndex) {
    const int price = TLEManager::Instance()->GetTLEParametersData().GetShopTLEKeyOfferPrice(offerIndex);
    const int currency = PlayerData::Instance()->TLECurrency();
    if (currency < price)
        // The popup converts diamonds; the player then presses the offer again.
        PopupManager::Instance()->OpenPopup<Popup_TLECurrency_Offer>().Init(price - currency);
    else
        PurchaseTLEKeyOffer(offerIndex);
}

void Page_Shop::PurchaseTLEKeyOffer(int offerIndex) {
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    PlayerData& player = *PlayerData::Instance();
    const std::string* nameKey = nullptr;
    switch (offerIndex) {
    case 1:
        player.AddKeys01(1);
        player.SpendTLECurrency(parameters.shopTLEKeyOffer1Price, "tle_key_offer_1");
        nameKey = &tleKeyOffer1NameKey;
        break;
    case 2:
        player.AddKeys02(1);
        player.SpendTLECurrency(parameters.shopTLEKeyOffer2Price, "tle_key_offer_2");
        nameKey = &tleKeyOffer2NameKey;
        break;
    case 3:
        player.AddKeys03(1);
        player.SpendTLECurrency(parameters.shopTLEKeyOffer3Price, "tle_key_offer_3");
        nameKey = &tleKeyOffer3NameKey;
        break;
    default: throw Base::RangeError("There is no event key offer {}.", offerIndex);
    }
    OverlayText::DisplayText("1x " + QZR::Localization::Localize(*nameKey));
    onAnyTLEKeyOfferPurchased.Raise();
    Shop::NotifyPurchase();
}

void Page_Shop::PurchaseTLECurrencyWithDiamonds(int amountOfDiamonds, const std::string& origin) {
    PlayerData& player = *PlayerData::Instance();
    if (player.Diamonds() < amountOfDiamonds) {
        Base::Log::Error("Tried to use {} diamonds out of {}.", amountOfDiamonds, player.Diamonds());
        return;
    }
    const int received = player.PurchaseTLECurrencyWithDiamonds(amountOfDiamonds, origin);
    Shop::onTLECurrencyReceived.Raise(received, false);
}

void Page_Shop::OnTLEStart(TLEPhase) {
    if (!initialized)
        return;
    PlayerData::Instance()->SetPageShopCheck(kEventPanel, false);
    if (TLEManager::Instance()->StartPhase() == TLEPhase::LOOT) {
        InitTLEShopTab();
        ShowTLETab();
        TLERefreshPermanentOffers();
    } else {
        HideTLETab();
    }
    RefreshVIPBundle();
    RefreshDiamondPacks();
}

// The shop outlives the loot phase: its texts say so, the timer turns to the end of the whole event, and the tiles and
// bonuses stop promising event currency that is no longer paid.
void Page_Shop::OnTLEEndLoot() {
    if (!initialized)
        return;
    ShowFreeEggsOffersBasic();
    TLERefreshPermanentOffers();
    RefreshDiamondPacks();
    if (!TLETabShown())
        return;
    RefreshTLEDescriptionAndExpirationText();
    RefreshTLEExpirationTimer();
}

void Page_Shop::OnTLEEndShop() {
    if (!initialized)
        return;
    HideTLETab();
    TLERefreshPermanentOffers();
    RefreshVIPBundle();
    RefreshDiamondPacks();
    ShowFreeEggsOffersBasic();
}

void Page_Shop::OnTLEDatesRefreshed() {
    if (!TLEManager::Instance()->Initialized())
        return;
    OnTLEManagerInitialized();
}

void Page_Shop::OnTLECurrencyChanged(int) {
    currencyCounter.CountTo(*this, tleCurrencyAmount, PlayerData::Instance()->TLECurrency(), 1, false);
    UpdateTLEKeyOfferPurchaseButtons();
}

// While the event's tutorial has the player buy a pet, its list stays where the tutorial points.
void Page_Shop::OnTLE_FTUEStateChanged(TLE_FTUEState state) {
    panelTLEScrollRect->vertical = state != TLE_FTUEState::BUY_PET;
}

void Page_Shop::OnTLECurrencyOfferPurchasedAndClose(int diamonds) {
    SetUIBurstParticleTarget();
    PurchaseTLECurrencyWithDiamonds(diamonds, "popup_hc_tle_convert");
}

}  // namespace Game
