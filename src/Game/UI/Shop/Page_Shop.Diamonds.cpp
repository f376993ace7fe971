// Diamonds: six packs from the store, and a few free ones a day for an advert (whose reward Page_Shop.Free.cpp pays).
#include "Game/UI/Shop/Page_Shop.h"

#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UI_Free_Diamonds_Offer.h"
#include "Game/Shop/Tiles/UI_Shop_Diamonds_Offer.h"

namespace Game {

void Page_Shop::InitDiamondsOffers() {
    freeDiamondsOffer->Init();
    for (const auto& tile : uiShopDiamondsPackOffers) {
        tile->onDiamondsPackOfferClicked = [](OfferShortcode shortcode) {
            Shop::Instance()->RequestStoreOffer(shortcode);
        };
        tile->Refresh();
    }
}

void Page_Shop::RefreshDiamondPacks() {
    freeDiamondsOffer->Refresh();
    for (const auto& tile : uiShopDiamondsPackOffers)
        tile->Refresh();
}

}  // namespace Game
