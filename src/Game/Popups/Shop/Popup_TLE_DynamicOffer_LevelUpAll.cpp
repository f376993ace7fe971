/*
 * Shows the level-up offer for a group of pets and sends its purchase to the event manager. Init
 * fills the display and subscribes to its buttons and countdown, to the diamond balance and to egg
 * counts. A click arms a diamond payment, and the manager is called only from that payment's
 * callback. Hiding undoes the subscriptions before the shared popup code runs, so Init has to be
 * called again before the offer is reused.
 */
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_LevelUpAll.h"

#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_LevelUpDisplay.h"

namespace Game {

REGISTER(Popup_TLE_DynamicOffer_LevelUpAll)

void Popup_TLE_DynamicOffer_LevelUpAll::Init(std::vector<LevelUpOfferPetData> pets, int offerPrice) {
    m_RemainingPetsToUnlock = std::move(pets);
    m_DiamondsPrice = offerPrice;
    offerDisplay->Display(m_RemainingPetsToUnlock);
    offerDisplay->onOfferBought.RemoveAll(this);
    offerDisplay->onOfferBought.Add(this, &Popup_TLE_DynamicOffer_LevelUpAll::OnOfferClicked);
    offerDisplay->onOfferTimedOut.RemoveAll(this);
    offerDisplay->onOfferTimedOut.Add(this, &Popup_TLE_DynamicOffer_LevelUpAll::OnOfferTimedOut);
    PlayerData::onDiamondsChanged.RemoveAll(this);
    PlayerData::onDiamondsChanged.Add(this, &Popup_TLE_DynamicOffer_LevelUpAll::OnDiamondsChanged);
    ListenToInfoButton();
    PetData::onEggCountChanged.RemoveAll(this);
    PetData::onEggCountChanged.Add(this, &Popup_TLE_DynamicOffer_LevelUpAll::OnEggCountChanged);
    offerDisplay->SetPurchaseButton(m_DiamondsPrice);
    // Set last, so that the balance and egg handlers do nothing until the display and its button
    // have been filled.
    init = true;
}

void Popup_TLE_DynamicOffer_LevelUpAll::HidePopup() {
    offerDisplay->onOfferBought.RemoveAll(this);
    offerDisplay->onOfferTimedOut.RemoveAll(this);
    offerDisplay->StopRefreshingTimer();
    // This event and the egg event are static and outlive the popup's showing; left subscribed, a
    // hidden popup would go on refreshing its display.
    PlayerData::onDiamondsChanged.RemoveAll(this);
    PetData::onEggCountChanged.RemoveAll(this);
    Popup_PetGroupOffer::HidePopup();
}

const Popup_PetGroupOffer::LogLines& Popup_TLE_DynamicOffer_LevelUpAll::Lines() const {
    static constexpr LogLines lines{"[Analytics] [TLE] Answer payment : Level up  all, responseEvent : {}",
                                    "[Analytics] Dynamic Offer lvlup: RefusePayment: LevelUp all",
                                    {}};
    return lines;
}

void Popup_TLE_DynamicOffer_LevelUpAll::OnDiamondsChanged(int) {
    if (init)
        offerDisplay->SetPurchaseButton(m_DiamondsPrice);
}

void Popup_TLE_DynamicOffer_LevelUpAll::OnEggCountChanged(PetData&) {
    if (!init)
        return;
    const TLEManager& manager = *TLEManager::Instance();
    // The list is built anew from all the unlockable pets, not by trimming the one Init received.
    // The price keeps its value from Init.
    m_RemainingPetsToUnlock = manager.GetLevelUpOfferValues(manager.GetEntireUnlockablePetsList());
    offerDisplay->RefreshDisplay(m_RemainingPetsToUnlock);
    offerDisplay->SetPurchaseButton(m_DiamondsPrice);
}

// The answer goes first; the event manager then gives the eggs and spends the diamonds. When no pet lacks eggs any
// more there is nothing to buy, and no purchase to report.
void Popup_TLE_DynamicOffer_LevelUpAll::OnOfferClicked(int displayPrice) {
    price = displayPrice;
    // The callback looks at the pets again because eggs may arrive between the click and the
    // payment. In that case it hides the popup without raising an answer, and the manager is not
    // called.
    DiamondPayment::Of(*this).Arm(price, [this](int paid) {
        const TLEManager& manager = *TLEManager::Instance();
        if (!manager.PetToLevelUpAvailable(manager.GetEntireUnlockablePetsList())) {
            HidePopup();
            return;
        }
        AnswerPayment(true, true);
        TLEManager::Instance()->OnLevelUpAllOfferBought(paid, ShoppingOrigin::POPUP);
    });
}

void Popup_TLE_DynamicOffer_LevelUpAll::RaiseAnswer(bool response, bool couldAfford) {
    // The price reported is the one the display holds when the answer is raised. The template
    // argument picks this class's static events.
    PetFamilyOffer::RaiseAnswer<Popup_TLE_DynamicOffer_LevelUpAll>("tle_levelup_all", response, couldAfford,
                                                                   offerDisplay->DiamondsPrice(), {});
}

}  // namespace Game
