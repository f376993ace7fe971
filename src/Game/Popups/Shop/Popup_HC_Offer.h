#pragma once

#include "Game/Popups/Popup.h"
#include "Game/Shop/OfferTypes.h"

namespace Game {

class UI_Shop_Diamonds_Offer;

// The diamond packs, when a price in diamonds cannot be paid: the smallest pack that covers what is missing is framed,
// and a pressed pack is bought through the store. It closes once the pack is delivered.
class Popup_HC_Offer : public Popup {
public:
    // True when the player picked a pack, false when the popup was closed.
    Base::Event<bool> onOfferAnswered;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_HC_Offer; }
    void Initialize(int diamondsNeeded);
    void HidePopup() override;

    // The first of the tiles, smallest first, whose pack gives enough; else the largest pack.
    OfferShortcode GetBestOfferShortcodeFromDiamondsNeeded(int diamondsNeeded) const;
    int DiamondsNeeded() const { return m_DiamondsNeeded; }

private:
    void OnCloseButtonClicked() override;
    void OnDiamondsPackOfferClicked(OfferShortcode shortcode);
    void OnAnyDiamondsOfferPurchased();
    void HighlightOffer(OfferShortcode shortcode);
    void Answer(bool wantsToBuy);

    std::vector<Engine::Ref<UI_Shop_Diamonds_Offer>> m_UIShopDiamondOffers;
    Engine::Ref<Engine::RectTransform> m_OfferHighlight;
    Engine::OptionalRef<Engine::SceneObject> m_BannerPopular;
    Engine::OptionalRef<Engine::SceneObject> m_BannerBestValue;
    int m_DiamondsNeeded = 0;

    DESCRIBE(Popup_HC_Offer, Popup, m_UIShopDiamondOffers, m_OfferHighlight, m_BannerPopular, m_BannerBestValue,
             DiamondsNeeded)
};

}  // namespace Game
