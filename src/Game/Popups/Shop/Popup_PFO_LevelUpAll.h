#pragma once

#include "Game/Pets/Roster/LevelUpOfferPetData.h"
#include "Game/Popups/Shop/Popup_PetGroupOffer.h"

#include <memory>

namespace Game {

class FamilyPromotion;
class UI_PFO_LevelUpDisplay;

// The running pet-family offer that brings the family's pets up to the level of their rarity, once none is locked.
// Eggs that come from elsewhere while it is open rebuild it, and with nothing left to give it goes.
class Popup_PFO_LevelUpAll : public Popup_PetGroupOffer {
public:
    static inline Base::Event<bool> onOfferAnswered;
    // Answer code, offer name, pets, price.
    static inline Base::Event<int, std::string, std::string, int> onOfferAnsweredAnalytics;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_PFO_LevelUpAll; }
    void Init(std::shared_ptr<const FamilyPromotion> familyPromotion);
    void HidePopup() override;

private:
    bool ShouldUseCloseButtonDelay() const override { return true; }
    const LogLines& Lines() const override;
    void RaiseAnswer(bool response, bool couldAfford) override;
    void RefreshPetsToLevelUpList();
    void OnEggCountChanged(PetData&);
    void OnOfferClicked();
    bool PurchaseOffer();

    Engine::Ref<UI_PFO_LevelUpDisplay> m_OfferDisplay;
    std::shared_ptr<const FamilyPromotion> m_FamilyPromotion;
    int m_OfferDiamondsPrice = 0;
    std::vector<LevelUpOfferPetData> m_PetsToLevelUp;
    bool init = false;

    DESCRIBE(Popup_PFO_LevelUpAll, Popup_PetGroupOffer, m_OfferDisplay)
};

}  // namespace Game
