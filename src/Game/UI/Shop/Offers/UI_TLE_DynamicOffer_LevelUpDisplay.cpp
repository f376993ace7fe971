/*
 * Fills the level-up offer in two steps: Display rebuilds the cards and eggs and leaves the
 * purchase button hidden, then SetPurchaseButton stores a price and brings the button back. Since
 * each Display hides the button again, RefreshDisplay included, the price has to be set anew after
 * every refresh.
 */
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_LevelUpDisplay.h"

#include "Base/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/UI/Events/UI_TLE_MiniPetCard.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/Widgets/UI_HCButton.h"

namespace Game {

REGISTER(UI_TLE_DynamicOffer_LevelUpDisplay)

void UI_TLE_DynamicOffer_LevelUpDisplay::Display(const std::vector<LevelUpOfferPetData>& petInfoList) {
    Listen();
    if (!petInfoList.empty())
        SetFamily(petInfoList.front().PetGameData.category);
    RefreshEndDate();
    OnLocalizationChanged();
    TogglePurchaseButton(false);
    ClearPetCards();
    ClearEggsDisplay();
    for (const LevelUpOfferPetData& line : petInfoList) {
        // A pet that needs no more eggs gets neither card nor eggs, so a list of only such pets
        // leaves the offer without cards.
        if (line.eggsNeeded <= 0)
            continue;
        if (const auto card = InitPetCard(line.PetData, line.PetGameData.rarity)) {
            card->SetPetLevels(line.PetData->Level(), line.levelToReach);
            ShowEggsOf(*line.PetData);
        }
    }
    StartRefreshingTimer();
}

void UI_TLE_DynamicOffer_LevelUpDisplay::SetPurchaseButton(int price) {
    Base::Log::Info("[DynamicOffer] SetPurchaseButton from LevelUpDisplay : price - {}", price);
    diamondsPrice = price;
    TogglePurchaseButton(true);
    UpdatePurchaseButton();
}

}  // namespace Game
