/*
 * Shows which of the three eggs offers are in promotion and counts down to the first one's end.
 * Refresh lays the running offers out, as one large picture or in slots, while Update renews the
 * timer and closes the popup once no promotion is left. HidePopup records the running offers as
 * seen in the player's data, and the cross and the closing rule read that record back. The set of
 * offers is asked from the shop each time and never stored, so these steps follow promotions that
 * start or end meanwhile.
 */
#include "Game/Popups/Shop/Popup_EggsOfferPromo.h"

#include "Base/Errors.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/UIPopupCrossButton.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/ShopTileTexts.h"

#include <algorithm>

namespace Game {

REGISTER(Popup_EggsOfferPromo)

std::vector<int> Popup_EggsOfferPromo::GetShopEggsOfferIndexesInPromo() {
    std::vector<int> indexes;
    // Offer numbers start at 1, unlike the slots and pictures, which are counted from 0.
    for (int index = 1; index <= 3; ++index) {
        if (Shop::Instance()->ShopEggsOfferIsInPromo(index))
            indexes.push_back(index);
    }
    return indexes;
}

bool Popup_EggsOfferPromo::HasAlreadySeenAllActivePromotionOffers() {
    const PlayerData& player = *PlayerData::Instance();
    // With no promotion running this is true, as all_of is for an empty list, so the popup can
    // then be closed.
    return std::ranges::all_of(GetShopEggsOfferIndexesInPromo(), [&](int index) {
        return player.PlayerHasAlreadySeenShopPromotionOffer(Shop::Instance()->GetShopEggsOfferId(index));
    });
}

void Popup_EggsOfferPromo::SetPromoOfferSeen(const std::string& shopPromotionOfferId) {
    PlayerData::Instance()->SetShopPromotionOfferSeen(shopPromotionOfferId);
}

void Popup_EggsOfferPromo::Initialize() {
    PlayerData::Instance()->SetPlayerHasSeenEggsOfferPromoPopupDuringCurrentSession();
    Refresh();
}

void Popup_EggsOfferPromo::FirstInit() {
    Popup::FirstInit();
    // Removed before it is added, so that the button never holds this handler twice.
    m_CheckShopButton->onClick.Remove(this, &Popup_EggsOfferPromo::OnCheckShopButtonClicked);
    m_CheckShopButton->onClick.Add(this, &Popup_EggsOfferPromo::OnCheckShopButtonClicked);
}

void Popup_EggsOfferPromo::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    // Initialize may have run some time before the popup is shown, so the offers are read again.
    Refresh();
}

void Popup_EggsOfferPromo::EndShowPopup() {
    Popup::EndShowPopup();
    RefreshCloseButton();
}

// The slot picks the set of pictures and the offer picks one within it: slot 0 with offer 3 takes
// the third picture of the first set. An offer outside 1 to 3 throws, as does a slot or picture
// missing from the lists, through at().
Engine::Ref<Engine::Sprite> Popup_EggsOfferPromo::ChestSprite(int slot, int eggsOfferIndex) const {
    if (eggsOfferIndex < 1 || eggsOfferIndex > 3)
        throw Base::RangeError("Eggs offer {} has no chest picture.", eggsOfferIndex);
    return promoChestSprites.at(slot).m_PossibleChestSprite.at(eggsOfferIndex - 1);
}

void Popup_EggsOfferPromo::Refresh() {
    // Slots fill from the first, and show the offers from the last down.
    std::vector<int> offers;
    for (const int index : GetShopEggsOfferIndexesInPromo()) {
        // The list's size before the insertion is the next free slot. With offers 1 and 3 running,
        // slots 0 and 1 are switched on and the list becomes 3, 1.
        m_EggsOffersParent.at(offers.size())->SetActive(true);
        offers.insert(offers.begin(), index);
    }

    const Shop& shop = *Shop::Instance();
    // A single offer has its own layout. Its picture still comes from the first slot's set.
    const bool lone = offers.size() == 1;
    m_MultipleOfferParent->SetActive(!lone);
    m_LoneOfferParent->SetActive(lone);
    if (lone) {
        const std::string banner = shop.GetShopEggsOfferPromoText(offers.front());
        m_LonePromoBannerTexts->SetText(banner);
        m_LonePromoBannerTexts_Shadow->SetText(banner);
        m_LoneOfferParent_Image->SetSprite(ChestSprite(0, offers.front()));
    } else {
        for (size_t slot = 0; slot < offers.size(); ++slot) {
            const std::string banner = shop.GetShopEggsOfferPromoText(offers[slot]);
            m_PromoBannerTexts.at(slot)->SetText(banner);
            m_PromoBannerTexts_Shadow.at(slot)->SetText(banner);
            m_EggsOffersParent_Image.at(slot)->SetSprite(ChestSprite(static_cast<int>(slot), offers[slot]));
        }
    }
    RefreshCloseButton();
}

void Popup_EggsOfferPromo::RefreshCloseButton() {
    // The cross is optional here, and follows the same rule as CanClosePopupFromCloseButton.
    if (m_CrossButton)
        m_CrossButton->SetVisible(HasAlreadySeenAllActivePromotionOffers());
}

void Popup_EggsOfferPromo::RefreshTimerText() {
    const Shop& shop = *Shop::Instance();
    // Empty until a running promotion is found, so that the first one is taken whatever its
    // length. With 5 hours and 2 hours left the text shows 2; with none it shows a zero span.
    std::optional<Base::TimeSpan> shortest;
    for (int index = 1; index <= 3; ++index) {
        if (const auto promotion = shop.GetFirstActiveShopPromotionOnOffer(shop.GetShopEggsOfferName(index))) {
            const Base::TimeSpan remaining = promotion->GetRemainingTime();
            if (!shortest || remaining < *shortest)
                shortest = remaining;
        }
    }
    m_TimerText->SetText(ShopTileTexts::PromotionCountdown(shortest.value_or(Base::TimeSpan())));
}

void Popup_EggsOfferPromo::Update() {
    if (!HasOpenedAtLeastOnce())
        return;
    RefreshTimerText();
    // Without the closing check, HidePopup would be called again on each update while the popup is
    // going away.
    if (!IsClosing() && !AnyEggsOfferPromotionIsActive())
        HidePopup();
}

void Popup_EggsOfferPromo::OnCheckShopButtonClicked() {
    Page_Shop::focusOnEggsOffers.Raise();
    HidePopup();
}

void Popup_EggsOfferPromo::HidePopup() {
    // Only offers still in promotion now are marked; one that ended while the popup was open is
    // not.
    for (const int index : GetShopEggsOfferIndexesInPromo())
        SetPromoOfferSeen(Shop::Instance()->GetShopEggsOfferId(index));
    // Refresh only switches slots on, so they are cleared here for the next showing, which may
    // have fewer offers.
    for (const auto& slot : m_EggsOffersParent)
        slot->SetActive(false);
    Popup::HidePopup();
}

}  // namespace Game
