#pragma once

#include "Game/UI/Shop/Offers/UI_TLE_DynamicOfferDisplay.h"

namespace Game {

// The event's offer to unlock, for diamonds, every event pet still locked: priced by the event's diamond price of
// each pet's rarity.
class UI_TLE_DynamicOffer_UnlockAllDisplay : public UI_TLE_DynamicOfferDisplay {
public:
    void Display(const PetDatas& petList);
    void FetchPrice();

private:
    void RefreshPetCards(const PetDatas& petList);

    int commonCount = 0;
    int rareCount = 0;
    int epicCount = 0;
    int legendaryCount = 0;

    DESCRIBE(UI_TLE_DynamicOffer_UnlockAllDisplay, UI_TLE_DynamicOfferDisplay)
};

}  // namespace Game
