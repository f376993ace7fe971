#pragma once

#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Pets/PetTypes.h"
#include "Game/Popups/Popup.h"

namespace Game {

class InfoButton;
class UI_TLE_DynamicOffer_UnlockAllDisplay;

// The event's offer, in its shop phase, to unlock every event pet still locked; the event manager makes the purchase.
// It goes by itself when the display's countdown runs out.
class Popup_TLE_DynamicOffer_UnlockAll : public Popup {
public:
    static inline Base::Event<bool> onOfferAnswered;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TLE_DynamicOffer_UnlockAll; }
    // The price is worked out by the display, from the pets' rarities.
    void Init(PetDatas pets, int price);
    void HidePopup() override;
    void RefusePayment();
    void AcceptPayment(bool couldAfford);

private:
    bool ShouldUseCloseButtonDelay() const override { return true; }
    void OnCloseButtonClicked() override { RefusePayment(); }
    void OnOfferClicked(int displayPrice);
    void OnOfferTimedOut() { HidePopup(); }
    void OnInfoButtonClicked(InfoButton& info);
    void AnswerPayment(bool response, bool couldAfford);

    Engine::Ref<UI_TLE_DynamicOffer_UnlockAllDisplay> offerDisplay;
    Engine::Ref<InfoButton> infoButton;
    std::string infoButtonLocalizationKey;
    PetDatas remainingPetsToUnlock;
    int price = 0;

    DESCRIBE(Popup_TLE_DynamicOffer_UnlockAll, Popup, offerDisplay, infoButton, infoButtonLocalizationKey,
             RefusePayment)
};

}  // namespace Game
