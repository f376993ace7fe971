#pragma once

#include "Game/Pets/Roster/LevelUpOfferPetData.h"
#include "Game/Popups/Shop/Popup_PetGroupOffer.h"

namespace Game {

class UI_TLE_DynamicOffer_LevelUpDisplay;

// The event's offer, in its shop phase, to bring the event pets up to the level of their rarity; the event manager
// makes the purchase. Eggs that come from elsewhere rebuild it, and it goes when the display's countdown runs out.
class Popup_TLE_DynamicOffer_LevelUpAll : public Popup_PetGroupOffer {
public:
    static inline Base::Event<bool> onOfferAnswered;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TLE_DynamicOffer_LevelUpAll; }
    void Init(std::vector<LevelUpOfferPetData> pets, int price);
    void HidePopup() override;

private:
    bool ShouldUseCloseButtonDelay() const override { return true; }
    const LogLines& Lines() const override;
    void RaiseAnswer(bool response, bool couldAfford) override;
    void OnOfferClicked(int displayPrice);
    void OnOfferTimedOut() { HidePopup(); }
    void OnDiamondsChanged(int);
    void OnEggCountChanged(PetData&);

    Engine::Ref<UI_TLE_DynamicOffer_LevelUpDisplay> offerDisplay;
    int m_DiamondsPrice = 0;
    std::vector<LevelUpOfferPetData> m_RemainingPetsToUnlock;
    bool init = false;
    int price = 0;

    DESCRIBE(Popup_TLE_DynamicOffer_LevelUpAll, Popup_PetGroupOffer, offerDisplay)
};

}  // namespace Game
