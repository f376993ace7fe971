#pragma once

#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Pets/PetTypes.h"
#include "Game/Popups/Popup.h"

namespace Game {

class InfoButton;
class UI_PFO_UnlockAllDisplay;

// The running pet-family offer that unlocks the family's locked pets, opened from its HUD button or by itself the
// first time it qualifies. Opened by the player, its cross works at once.
class Popup_PFO_UnlockAll : public Popup {
public:
    static inline Base::Event<bool> onOfferAnswered;
    // Answer code, offer name, pets, price.
    static inline Base::Event<int, std::string, std::string, int> onOfferAnsweredAnalytics;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_PFO_UnlockAll; }
    void Init(PetDatas petsToUnlock, int offerPrice, bool openedByUser);
    void HidePopup() override;
    void RefusePayment();
    void AcceptPayment(bool couldAfford);

private:
    bool ShouldUseCloseButtonDelay() const override { return !m_openedByUser; }
    void OnCloseButtonClicked() override { RefusePayment(); }
    void OnOfferClicked();
    void OnInfoButtonClicked(InfoButton& info);
    // True when a pet was unlocked.
    bool PurchaseOffer();
    void AnswerPayment(bool response, bool couldAfford);

    Engine::Ref<UI_PFO_UnlockAllDisplay> offerDisplay;
    Engine::Ref<InfoButton> infoButton;
    std::string infoButtonLocalizationKey;
    PetDatas m_PetsToUnlock;
    int m_OfferPrice = 0;
    bool m_openedByUser = false;

    DESCRIBE(Popup_PFO_UnlockAll, Popup, offerDisplay, infoButton, infoButtonLocalizationKey, RefusePayment)
};

}  // namespace Game
