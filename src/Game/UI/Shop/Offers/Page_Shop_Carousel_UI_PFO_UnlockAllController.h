/*
 * Declares the unlock-all half of the carousel's family offer, which keeps the pets and price it
 * was given and reports the outcome through static events.
 */
#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Pets/PetTypes.h"

namespace Game {

class UI_PFO_UnlockAllDisplay;

// The carousel's offer to unlock, for diamonds, every locked pet of the running family promotion's family.
class Page_Shop_Carousel_UI_PFO_UnlockAllController : public Engine::Behaviour {
public:
    // Static, so the slide can subscribe through the class without an instance; it hides on either
    // value.
    static inline Base::Event<bool> onOfferAnswered;
    // Answer code, offer name, pets, price.
    static inline Base::Event<int, std::string, std::string, int> onOfferAnsweredAnalytics;
    static inline Base::Event<std::string, std::string, int, AnalyticsWrapper::CurrencyId> onOfferAnsweredAnalyticsDTD;

    void Init(PetDatas petsToUnlock, int offerPrice);
    void Show();
    void Hide();
    // True only while PurchaseOffer runs; the slide checks it before reacting to an unlocked pet.
    bool Purchasing() const { return purchasing; }
    void RefusePayment() { AnswerPayment(false, false); }
    void AcceptPayment(bool couldAfford) { AnswerPayment(true, couldAfford); }

private:
    void OnDestroy() override;
    void OnOfferClicked();
    void PurchaseOffer();
    void AnswerPayment(bool response, bool couldAfford);

    Engine::Ref<UI_PFO_UnlockAllDisplay> offerDisplay;
    // Set together with m_OfferPrice by Init, and handed over together at purchase, so the price
    // always belongs to this list.
    PetDatas m_PetsToUnlock;
    int m_OfferPrice = 0;
    bool purchasing = false;

    DESCRIBE(Page_Shop_Carousel_UI_PFO_UnlockAllController, Engine::Behaviour, offerDisplay, RefusePayment)
};

}  // namespace Game
