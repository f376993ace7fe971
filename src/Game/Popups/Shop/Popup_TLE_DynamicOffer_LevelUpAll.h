#pragma once

#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Pets/Roster/LevelUpOfferPetData.h"
#include "Game/Popups/Popup.h"

namespace Game {

class InfoButton;
class UI_TLE_DynamicOffer_LevelUpDisplay;

// The event's offer, in its shop phase, to bring the event pets up to the level of their rarity; the event manager
// makes the purchase. Eggs that come from elsewhere rebuild it, and it goes when the display's countdown runs out.
class Popup_TLE_DynamicOffer_LevelUpAll : public Popup {
public:
    static inline Base::Event<bool> onOfferAnswered;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TLE_DynamicOffer_LevelUpAll; }
    void Init(std::vector<LevelUpOfferPetData> pets, int price);
    void HidePopup() override;
    void RefusePayment();

private:
    bool ShouldUseCloseButtonDelay() const override { return true; }
    void OnCloseButtonClicked() override { RefusePayment(); }
    void OnOfferClicked(int displayPrice);
    void OnOfferTimedOut() { HidePopup(); }
    void OnDiamondsChanged(int);
    void OnEggCountChanged(PetData&);
    void OnInfoButtonClicked(InfoButton& info);
    void AnswerPayment(bool response, bool couldAfford);

    Engine::Ref<UI_TLE_DynamicOffer_LevelUpDisplay> offerDisplay;
    Engine::Ref<InfoButton> infoButton;
    std::string infoButtonLocalizationKey;
    int m_DiamondsPrice = 0;
    std::vector<LevelUpOfferPetData> m_RemainingPetsToUnlock;
    bool init = false;
    int price = 0;

    DESCRIBE(Popup_TLE_DynamicOffer_LevelUpAll, Popup, offerDisplay, infoButton, infoButtonLocalizationKey,
             RefusePayment)
};

}  // namespace Game
