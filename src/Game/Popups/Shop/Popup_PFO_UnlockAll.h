#pragma once

#include "Game/Pets/PetTypes.h"
#include "Game/Popups/Shop/Popup_PetGroupOffer.h"

namespace Game {

class UI_PFO_UnlockAllDisplay;

// The running pet-family offer that unlocks the family's locked pets, opened from its HUD button or by itself the
// first time it qualifies. Opened by the player, its cross works at once.
class Popup_PFO_UnlockAll : public Popup_PetGroupOffer {
public:
    static inline Base::Event<bool> onOfferAnswered;
    // Answer code, offer name, pets, price.
    static inline Base::Event<int, std::string, std::string, int> onOfferAnsweredAnalytics;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_PFO_UnlockAll; }
    void Init(PetDatas petsToUnlock, int offerPrice, bool openedByUser);
    void HidePopup() override;
    using Popup_PetGroupOffer::AcceptPayment;

private:
    bool ShouldUseCloseButtonDelay() const override { return !m_openedByUser; }
    const LogLines& Lines() const override;
    void RaiseAnswer(bool response, bool couldAfford) override;
    void OnOfferClicked();
    // True when a pet was unlocked.
    bool PurchaseOffer();

    Engine::Ref<UI_PFO_UnlockAllDisplay> offerDisplay;
    PetDatas m_PetsToUnlock;
    int m_OfferPrice = 0;
    bool m_openedByUser = false;

    DESCRIBE(Popup_PFO_UnlockAll, Popup_PetGroupOffer, offerDisplay)
};

}  // namespace Game
