#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Pets/Roster/LevelUpOfferPetData.h"

#include <memory>

namespace Game {

class FamilyPromotion;
class UI_PFO_LevelUpDisplay;

// The carousel's offer to bring, for diamonds, every pet of the running promotion's family up to the level of its
// rarity, once none of the family is locked. Its lines and price follow every pet's eggs, except while it pays out.
class Page_Shop_Carousel_UI_PFO_LevelUpAllController : public Engine::Behaviour {
public:
    static inline Base::Event<bool> onOfferAnswered;
    // Answer code, offer name, pets, price.
    static inline Base::Event<int, std::string, std::string, int> onOfferAnsweredAnalytics;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    void Init(std::shared_ptr<const FamilyPromotion> familyPromotion);
    void Show();
    void Hide();
    void RefusePayment() { AnswerPayment(false, false); }

private:
    void OnDestroy() override;
    void OnEggCountChanged(PetData&);
    void RefreshPetsToLevelUpList();
    void OnOfferClicked();
    void PurchaseOffer();
    void AnswerPayment(bool response, bool couldAfford);

    Engine::Ref<UI_PFO_LevelUpDisplay> m_OfferDisplay;
    std::shared_ptr<const FamilyPromotion> m_FamilyPromotion;
    int m_OfferDiamondsPrice = 0;
    std::vector<LevelUpOfferPetData> m_PetsToLevelUp;
    bool init = false;

    DESCRIBE(Page_Shop_Carousel_UI_PFO_LevelUpAllController, Engine::Behaviour, m_OfferDisplay, RefusePayment)
};

}  // namespace Game
