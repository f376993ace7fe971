#pragma once

#include "Game/Pets/PetTypes.h"
#include "Game/Popups/Shop/Popup_PetGroupOffer.h"

namespace Game {

class UI_TLE_DynamicOffer_UnlockAllDisplay;

// The event's offer, in its shop phase, to unlock every event pet still locked; the event manager makes the purchase.
// It goes by itself when the display's countdown runs out.
class Popup_TLE_DynamicOffer_UnlockAll : public Popup_PetGroupOffer {
public:
    static inline Base::Event<bool> onOfferAnswered;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TLE_DynamicOffer_UnlockAll; }
    // The price is worked out by the display, from the pets' rarities.
    void Init(PetDatas pets, int price);
    void HidePopup() override;
    using Popup_PetGroupOffer::AcceptPayment;

private:
    bool ShouldUseCloseButtonDelay() const override { return true; }
    const LogLines& Lines() const override;
    void RaiseAnswer(bool response, bool couldAfford) override;
    void OnOfferClicked(int displayPrice);
    void OnOfferTimedOut() { HidePopup(); }

    Engine::Ref<UI_TLE_DynamicOffer_UnlockAllDisplay> offerDisplay;
    PetDatas remainingPetsToUnlock;
    int price = 0;

    DESCRIBE(Popup_TLE_DynamicOffer_UnlockAll, Popup_PetGroupOffer, offerDisplay)
};

}  // namespace Game
