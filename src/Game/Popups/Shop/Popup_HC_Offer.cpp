/*
 * Offers diamond packs to a player who is short of diamonds and frames the one that fits.
 * Initialize wires the tiles and picks the pack; a pressed tile raises the answer and sends the
 * request to the store. The popup then stays open until the shop reports a purchase, or until it
 * is closed.
 */
#include "Game/Popups/Shop/Popup_HC_Offer.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UI_Shop_Diamonds_Offer.h"

namespace Game {

REGISTER(Popup_HC_Offer)

void Popup_HC_Offer::Initialize(int diamondsNeeded) {
    m_DiamondsNeeded = diamondsNeeded;
    for (const auto& tile : m_UIShopDiamondOffers) {
        // The handler is assigned, not added, so repeated calls leave one per tile.
        tile->onDiamondsPackOfferClicked = [this](OfferShortcode shortcode) { OnDiamondsPackOfferClicked(shortcode); };
        tile->Refresh();
    }
    HighlightOffer(GetBestOfferShortcodeFromDiamondsNeeded(diamondsNeeded));
    const auto game = GameManager::Instance();
    // Without a game manager the banners are hidden.
    const bool banners = game && game->shopBannersEnabled;
    for (const auto& banner : {m_BannerPopular, m_BannerBestValue}) {
        if (banner)
            banner->SetActive(banners);
    }
}

OfferShortcode Popup_HC_Offer::GetBestOfferShortcodeFromDiamondsNeeded(int diamondsNeeded) const {
    for (const auto& tile : m_UIShopDiamondOffers) {
        // Takes the first match, so the tiles must be listed from the smallest pack up. With packs
        // of 100, 500 and 1200 and 300 needed, it returns the 500 one.
        if (Shop::GetDiamondsQuantityForDiamondsPack(tile->GetDiamondsPackOfferShortcode()) >= diamondsNeeded)
            return tile->GetDiamondsPackOfferShortcode();
    }
    return OfferShortcode::DIAMOND_PACK_6;
}

// The frame goes into the tile, so that it follows the tile wherever the layout puts it.
void Popup_HC_Offer::HighlightOffer(OfferShortcode shortcode) {
    m_OfferHighlight->Owner().SetActive(true);
    for (const auto& tile : m_UIShopDiamondOffers) {
        if (tile->GetDiamondsPackOfferShortcode() != shortcode)
            continue;
        m_OfferHighlight->Owner().SetParent(&tile->Owner());
        return;
    }
}

void Popup_HC_Offer::OnDiamondsPackOfferClicked(OfferShortcode shortcode) {
    Answer(true);
    Shop::onAnyDiamondsOfferPurchased.RemoveAll(this);
    // Listening starts before the request, so that a purchase completed at once is not missed.
    Shop::onAnyDiamondsOfferPurchased.Add(this, &Popup_HC_Offer::OnAnyDiamondsOfferPurchased);
    Shop::Instance()->RequestStoreOffer(shortcode);
}

void Popup_HC_Offer::OnAnyDiamondsOfferPurchased() {
    Shop::onAnyDiamondsOfferPurchased.RemoveAll(this);
    HidePopup();
}

void Popup_HC_Offer::OnCloseButtonClicked() {
    Answer(false);
    HidePopup();
}

void Popup_HC_Offer::HidePopup() {
    Popup::HidePopup();
    Shop::onAnyDiamondsOfferPurchased.RemoveAll(this);
}

void Popup_HC_Offer::Answer(bool wantsToBuy) {
    // A listener that throws is logged and goes no further; otherwise it would stop the store
    // request or keep the popup from closing.
    try {
        onOfferAnswered.Raise(wantsToBuy);
    } catch (const std::exception& error) {
        Base::Log::Error("{}", error.what());
    }
}

}  // namespace Game
