#pragma once

#include "Game/Pets/Roster/LevelUpOfferPetData.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOfferDisplay.h"

namespace Game {

// The event's offer to bring, for diamonds, the event pets up to a reference level: a card with the level each has
// and the level it reaches. Its owner sets the price, which shows the button.
class UI_TLE_DynamicOffer_LevelUpDisplay : public UI_TLE_DynamicOfferDisplay {
public:
    void Display(const std::vector<LevelUpOfferPetData>& petInfoList);
    void RefreshDisplay(const std::vector<LevelUpOfferPetData>& petInfoList) { Display(petInfoList); }
    void SetPurchaseButton(int price);

    DESCRIBE(UI_TLE_DynamicOffer_LevelUpDisplay, UI_TLE_DynamicOfferDisplay)
};

}  // namespace Game
