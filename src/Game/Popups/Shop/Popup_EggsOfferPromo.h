#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

// Three chest pictures, for eggs offers 1, 2 and 3.
struct PromoChestSprites {
    std::vector<Engine::Ref<Engine::Sprite>> m_PossibleChestSprite;

    DESCRIBE_RECORD(PromoChestSprites, m_PossibleChestSprite)
};

// Tells of the price promotions that run on the shop's chests of eggs: one chest a promotion, with its banner, and the
// time left until the first of them ends. It sells nothing; its button leads to the chests in the shop. The cross
// stays away until the player has seen each promotion once, which counts when the popup hides.
class Popup_EggsOfferPromo : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_EggsOfferPromo; }

    void Initialize();
    void Refresh();
    void RefreshCloseButton();
    void RefreshTimerText();

    // Of offers 1, 2 and 3, in this order, those in promotion now.
    static std::vector<int> GetShopEggsOfferIndexesInPromo();
    static bool HasAlreadySeenAllActivePromotionOffers();
    static bool AnyEggsOfferPromotionIsActive() { return !GetShopEggsOfferIndexesInPromo().empty(); }
    static void SetPromoOfferSeen(const std::string& shopPromotionOfferId);

    void FirstInit() override;
    void ShowPopup(bool forceAnimation) override;
    void EndShowPopup() override;
    void HidePopup() override;
    bool CanClosePopupFromCloseButton() const override { return HasAlreadySeenAllActivePromotionOffers(); }

    void OnCheckShopButtonClicked();

private:
    void Update() override;
    Engine::Ref<Engine::Sprite> ChestSprite(int slot, int eggsOfferIndex) const;

    Engine::Ref<Engine::Button> m_CheckShopButton;
    Engine::Ref<Engine::Label> m_TimerText;
    Engine::Ref<Engine::SceneObject> m_MultipleOfferParent;
    Engine::Ref<Engine::SceneObject> m_LoneOfferParent;
    Engine::Ref<Engine::Image> m_LoneOfferParent_Image;
    Engine::Ref<Engine::Label> m_LonePromoBannerTexts;
    Engine::Ref<Engine::Label> m_LonePromoBannerTexts_Shadow;
    std::vector<Engine::Ref<Engine::Label>> m_PromoBannerTexts;
    std::vector<Engine::Ref<Engine::Label>> m_PromoBannerTexts_Shadow;
    std::vector<Engine::Ref<Engine::SceneObject>> m_EggsOffersParent;
    std::vector<Engine::Ref<Engine::Image>> m_EggsOffersParent_Image;
    std::vector<PromoChestSprites> promoChestSprites;

    DESCRIBE(Popup_EggsOfferPromo, Popup, m_CheckShopButton, m_TimerText, m_MultipleOfferParent, m_LoneOfferParent,
             m_LoneOfferParent_Image, m_LonePromoBannerTexts, m_LonePromoBannerTexts_Shadow, m_PromoBannerTexts,
             m_PromoBannerTexts_Shadow, m_EggsOffersParent, m_EggsOffersParent_Image, promoChestSprites,
             OnCheckShopButtonClicked)
};

}  // namespace Game
