/*
 * Polls the shop for a price promotion on egg offers 1 to 3 and shows or hides a HUD button to
 * match. Once Init has been called, each Update redraws the button, so a promotion that starts or
 * ends with the clock needs no event of its own. Static events about the game load, the FTUE
 * state, the highest tier and the shop's offers lead separately to a check that may schedule the
 * promotion popup. Hiding works through the canvas group and the layout element and leaves the
 * object active, so that Update can bring the button back.
 */
#include "Game/UI/Shop/UI_EggsOfferPromoHUDButton.h"

#include "Base/Errors.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/Popups/Shop/Popup_EggsOfferPromo.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/ShopTileTexts.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/Tutorial/FTUE.h"

namespace Game {

REGISTER(UI_EggsOfferPromoHUDButton)

namespace {

// The requirement is inclusive: with a required tier of 5, a player whose highest tier is 5
// qualifies and one at 4 does not.
bool HasReachedPromotionTier() {
    return StatisticsData::Instance()->HighestTierReached() >=
           DesignData().GetGameParametersData()->shopPromotionOffersHighestTierRequired;
}

}  // namespace

void UI_EggsOfferPromoHUDButton::OnEnable() {
    // OnDisable leaves the click handler in place, so it is removed before it is added again;
    // otherwise enabling the button twice could make one tap raise the shop focus twice.
    m_OfferButton->onClick.Remove(this, &UI_EggsOfferPromoHUDButton::OnOfferButtonClicked);
    m_OfferButton->onClick.Add(this, &UI_EggsOfferPromoHUDButton::OnOfferButtonClicked);
    GameManager::onGameLoaded.Add(this, &UI_EggsOfferPromoHUDButton::OnGameLoaded);
    FTUE::onFTUEStateChanged.Add(this, &UI_EggsOfferPromoHUDButton::OnFTUEStateChanged);
    StatisticsData::onHighestTierReachedChanged.Add(this, &UI_EggsOfferPromoHUDButton::OnHighestTierReachedChanged);
    Shop::onShopTimeLimitedOffersUpdated.Add(this, &UI_EggsOfferPromoHUDButton::OnShopTimeLimitedOffersUpdated);
    // Hidden until a Refresh, from Update or from one of the handlers below, finds a reason to
    // show it.
    DisplayButton(false);
}

void UI_EggsOfferPromoHUDButton::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
    StatisticsData::onHighestTierReachedChanged.RemoveAll(this);
    Shop::onShopTimeLimitedOffersUpdated.RemoveAll(this);
}

void UI_EggsOfferPromoHUDButton::Update() {
    if (!_initialized)
        return;
    Refresh();
    if (ButtonIsDisplayed())
        RefreshTimerText();
}

// The lowest index wins: with promotions on 2 and 3 the result is 2, so the name, prices and
// countdown describe offer 2 until its promotion ends.
int UI_EggsOfferPromoHUDButton::GetCurrentEggsOfferIndex() {
    const Shop& shop = *Shop::Instance();
    for (int index = 1; index <= 3; ++index) {
        if (shop.HasActiveShopPromotionOnOffer(shop.GetShopEggsOfferName(index)))
            return index;
    }
    return -1;
}

bool UI_EggsOfferPromoHUDButton::ShouldDisplayButton() {
    return PlayerData::Instance()->IsFTUECompleted() && HasReachedPromotionTier() && OfferIsAvailable();
}

std::string_view UI_EggsOfferPromoHUDButton::GetShopEggsOfferLocalizationKey(int eggsOfferIndex) {
    switch (eggsOfferIndex) {
    case 1: return "GUI_Page_content_8";
    case 2: return "GUI_Page_content_9";
    case 3: return "GUI_Page_content_10";
    default: throw Base::RangeError("Unknown Eggs Offer Index {}.", eggsOfferIndex);
    }
}

// DisplayButton writes alpha as 0 or 1, so the threshold tells the two states apart without an
// exact float comparison.
bool UI_EggsOfferPromoHUDButton::ButtonIsDisplayed() const {
    return m_CanvasGroup->alpha > 0.9f;
}

void UI_EggsOfferPromoHUDButton::DisplayButton(bool display) {
    m_CanvasGroup->blocksRaycasts = display;
    m_CanvasGroup->alpha = display ? 1.0f : 0.0f;
    m_LayoutElement->SetIgnoreLayout(!display);
}

void UI_EggsOfferPromoHUDButton::Refresh() {
    const bool display = ShouldDisplayButton();
    DisplayButton(display);
    // Past this point the index is 1, 2 or 3, because ShouldDisplayButton requires an offer in
    // promotion. With -1, GetShopEggsOfferLocalizationKey would throw.
    if (!display)
        return;
    const Shop& shop = *Shop::Instance();
    const int index = GetCurrentEggsOfferIndex();
    if (m_OfferNameTextLocalizer)
        m_OfferNameTextLocalizer->SetKey(GetShopEggsOfferLocalizationKey(index));
    m_OfferBasePriceText->SetText(std::to_string(shop.GetShopEggsOfferBaseDiamondsPrice(index)));
    m_OfferPromoPriceText->SetText(std::to_string(shop.GetShopEggsOfferPromoDiamondsPrice(index)));
    if (m_OfferPromoText)
        m_OfferPromoText->SetText(shop.GetShopEggsOfferPromoText(index));
}

void UI_EggsOfferPromoHUDButton::RefreshTimerText() {
    const Shop& shop = *Shop::Instance();
    const int index = GetCurrentEggsOfferIndex();
    // Keeps its default value when no promotion is found, and the label is still written.
    Base::TimeSpan remaining;
    if (index != -1) {
        if (const auto promotion = shop.GetFirstActiveShopPromotionOnOffer(shop.GetShopEggsOfferName(index)))
            remaining = promotion->GetRemainingTime();
    }
    m_TimerText->SetText(ShopTileTexts::PromotionCountdown(remaining));
}

void UI_EggsOfferPromoHUDButton::OnOfferButtonClicked() {
    if (GetCurrentEggsOfferIndex() != -1)
        Page_Shop::focusOnEggsOffers.Raise();
}

bool UI_EggsOfferPromoHUDButton::CanAutoOpenPopup() {
    return PlayerData::Instance()->IsFTUECompleted() &&
           !PlayerData::Instance()->PlayerHasSeenEggsOfferPromoPopupDuringCurrentSession() && HasReachedPromotionTier();
}

// Callers test CanAutoOpenPopup first; this looks only at the popup's own state and the offers.
// One slot is scheduled however many offers are in promotion, and none while the popup is already
// scheduled or visible.
void UI_EggsOfferPromoHUDButton::CheckEggsOffersPromoNeedPopupOpen() {
    PopupManager& popups = *PopupManager::Instance();
    if (popups.HasAlreadyScheduledSlot(PopupPriority::Popup_EggsOfferPromo) ||
        popups.IsPopupVisible<Popup_EggsOfferPromo>())
        return;
    const Shop& shop = *Shop::Instance();
    for (int index = 1; index <= 3; ++index) {
        if (shop.HasActiveShopPromotionOnOffer(shop.GetShopEggsOfferName(index))) {
            popups.ScheduleOpeningSlot(PopupPriority::Popup_EggsOfferPromo, &UI_EggsOfferPromoHUDButton::ShowPopup);
            return;
        }
    }
}

void UI_EggsOfferPromoHUDButton::ShowPopup() {
    PopupManager::Instance()->OpenPopup<Popup_EggsOfferPromo>().Initialize();
}

void UI_EggsOfferPromoHUDButton::OnGameLoaded() {
    Refresh();
    if (CanAutoOpenPopup())
        CheckEggsOffersPromoNeedPopupOpen();
}

void UI_EggsOfferPromoHUDButton::OnFTUEStateChanged(FTUEState state) {
    Refresh();
    if (state == FTUEState::Complete && CanAutoOpenPopup())
        CheckEggsOffersPromoNeedPopupOpen();
}

// Only the popup is considered here. The button itself follows the new tier at the next Update,
// once initialized.
void UI_EggsOfferPromoHUDButton::OnHighestTierReachedChanged() {
    if (CanAutoOpenPopup())
        CheckEggsOffersPromoNeedPopupOpen();
}

void UI_EggsOfferPromoHUDButton::OnShopTimeLimitedOffersUpdated() {
    if (CanAutoOpenPopup())
        CheckEggsOffersPromoNeedPopupOpen();
}

}  // namespace Game
