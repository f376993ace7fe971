#pragma once

#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Pets/Roster/LevelUpOfferPetData.h"
#include "Game/Popups/Popup.h"

#include <memory>

namespace Game {

class FamilyPromotion;
class UI_PFO_LevelUpDisplay;

// The running pet-family offer that brings the family's pets up to the level of their rarity, once none is locked.
// Eggs that come from elsewhere while it is open rebuild it, and with nothing left to give it goes.
class Popup_PFO_LevelUpAll : public Popup {
public:
    static inline Base::Event<bool> onOfferAnswered;
    // Answer code, offer name, pets, price.
    static inline Base::Event<int, std::string, std::string, int> onOfferAnsweredAnalytics;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_PFO_LevelUpAll; }
    void Init(std::shared_ptr<const FamilyPromotion> familyPromotion);
    void HidePopup() override;
    void RefusePayment();

private:
    bool ShouldUseCloseButtonDelay() const override { return true; }
    void OnCloseButtonClicked() override { RefusePayment(); }
    void RefreshPetsToLevelUpList();
    void OnEggCountChanged(PetData&);
    void OnOfferClicked();
    bool PurchaseOffer();
    void AnswerPayment(bool response, bool couldAfford);

    Engine::Ref<UI_PFO_LevelUpDisplay> m_OfferDisplay;
    std::shared_ptr<const FamilyPromotion> m_FamilyPromotion;
    int m_OfferDiamondsPrice = 0;
    std::vector<LevelUpOfferPetData> m_PetsToLevelUp;
    bool init = false;

    DESCRIBE(Popup_PFO_LevelUpAll, Popup, m_OfferDisplay, RefusePayment)
};

}  // namespace Game
