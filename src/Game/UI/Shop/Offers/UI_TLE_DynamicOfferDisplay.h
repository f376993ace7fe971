#pragma once

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Game/UI/Shop/Offers/UI_PetOfferDisplay.h"

namespace Game {

// What the displays of the event's two dynamic offers share: the price they announce with an affordable press, and a
// countdown to the end of the whole event, which follows every refresh of the event's dates. A countdown that has run
// out keeps its last text and says so every frame until it is stopped.
class UI_TLE_DynamicOfferDisplay : public UI_PetOfferDisplay {
public:
    Base::Event<int> onOfferBought;  // the price
    Base::Event<> onOfferTimedOut;

    void Purchase() { onOfferBought.Raise(diamondsPrice); }
    int DiamondsPrice() const { return diamondsPrice; }
    void UpdatePurchaseButton();
    void TogglePurchaseButton(bool show);
    void StartRefreshingTimer() { refreshing = true; }
    void StopRefreshingTimer() { refreshing = false; }
    void RefreshEndDate();
    // True once the offer has run out.
    bool RefreshRemainingTime(Base::DateTime offerEndTime);

protected:
    void OnDestroy() override;
    // From the first showing on, until the display goes.
    void Listen();
    void ShowEggsOf(const PetData& pet);

    Engine::Ref<Engine::Label> remainingTimeText;
    int diamondsPrice = 0;
    Base::DateTime offerEndtime;
    bool refreshing = false;

private:
    void Update() override;
    void OnDiamondsChanged(int) { UpdatePurchaseButton(); }

    DESCRIBE(UI_TLE_DynamicOfferDisplay, UI_PetOfferDisplay, remainingTimeText, Purchase, DiamondsPrice)
};

}  // namespace Game
