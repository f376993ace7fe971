/*
 * Prices the unlock offer from the pets it is given: Display counts them by rarity, FetchPrice
 * turns the four counts into diamonds, and RefreshPetCards rebuilds the cards and eggs. The counts
 * outlive the call, so FetchPrice called alone prices the pets of the last Display.
 */
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_UnlockAllDisplay.h"

#include "Base/Errors.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/UI/Events/UI_TLE_MiniPetCard.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/Widgets/UI_HCButton.h"

namespace Game {

REGISTER(UI_TLE_DynamicOffer_UnlockAllDisplay)

void UI_TLE_DynamicOffer_UnlockAllDisplay::Display(const PetDatas& petList) {
    Listen();
    if (!petList.empty())
        SetFamily(petList.front()->GetPetGameData().category);
    RefreshEndDate();
    TogglePurchaseButton(false);
    // The loop only adds, so without this reset a second Display would also charge for the pets of
    // the first.
    commonCount = rareCount = epicCount = legendaryCount = 0;
    for (const auto& pet : petList) {
        switch (pet->GetRarity()) {
        case PetRarity::Common: ++commonCount; break;
        case PetRarity::Rare: ++rareCount; break;
        case PetRarity::Epic: ++epicCount; break;
        case PetRarity::Legendary: ++legendaryCount; break;
        default:
            throw Base::RangeError("rarity {} of pet {} is no rarity.", static_cast<int>(pet->GetRarity()), pet->ID());
        }
    }
    // Needs the finished counts: two commons and one epic cost twice commonDiamondUnlockPrice plus
    // epicDiamondUnlockPrice, and an empty list costs 0.
    FetchPrice();
    TogglePurchaseButton(true);
    UpdatePurchaseButton();
    OnLocalizationChanged();
    RefreshPetCards(petList);
    StartRefreshingTimer();
}

void UI_TLE_DynamicOffer_UnlockAllDisplay::FetchPrice() {
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    diamondsPrice = commonCount * parameters.commonDiamondUnlockPrice + rareCount * parameters.rareDiamondUnlockPrice +
                    epicCount * parameters.epicDiamondUnlockPrice +
                    legendaryCount * parameters.legendaryDiamondUnlockPrice;
}

void UI_TLE_DynamicOffer_UnlockAllDisplay::RefreshPetCards(const PetDatas& petList) {
    ClearPetCards();
    ClearEggsDisplay();
    for (const auto& pet : petList) {
        // Eggs are shown only for a pet whose card could be set up.
        if (InitPetCard(pet, pet->GetRarity()))
            ShowEggsOf(*pet);
    }
}

}  // namespace Game
