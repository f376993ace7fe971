/*
 * Fills the unlock offer's cards, eggs, title, price and countdown from one list of pets, and
 * keeps that list and the price for its owner to read back.
 */
#include "Game/UI/Shop/Offers/UI_PFO_UnlockAllDisplay.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/TimeLimitedOffers.h"
#include "Game/UI/Events/UI_TLE_MiniPetCard.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/Widgets/UITimer.h"
#include "Game/UI/Widgets/UI_HCButton.h"

namespace Game {

REGISTER(UI_PFO_UnlockAllDisplay)

void UI_PFO_UnlockAllDisplay::Display(const PetDatas& petList, int offerPrice) {
    m_PetList = petList;
    m_DiamondsPrice = offerPrice;
    // An empty list has no pet to take the family from, so the former title stays.
    if (!petList.empty())
        SetFamily(petList.front()->GetPetGameData().category);
    // Cards are handed out by being inactive, so the previous offer's must be switched off before
    // the loop asks for new ones.
    ClearPetCards();
    ClearEggsDisplay();
    for (size_t i = 0; i < petList.size(); ++i) {
        InitPetCard(petList[i], petList[i]->GetRarity());
        ShowEgg(i, *petList[i]);
    }
    purchaseButton->SetPrice(m_DiamondsPrice);
    OnLocalizationChanged();
    // Without a running promotion the countdown keeps the end it had.
    if (const auto promotion = Shop::Instance()->GetFirstActiveFamilyPromotion())
        m_UITimer->SetTimerEndDate(promotion->EndTime());
}

}  // namespace Game
