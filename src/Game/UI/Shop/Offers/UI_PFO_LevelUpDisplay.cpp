/*
 * Fills the level-up offer's title, cards, eggs, price and countdown from the lines its owner
 * passes to Display. Each call clears the previous cards and eggs before filling them again. While
 * enabled, it also hands the price back to the button whenever the diamonds change.
 */
#include "Game/UI/Shop/Offers/UI_PFO_LevelUpDisplay.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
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

REGISTER(UI_PFO_LevelUpDisplay)

void UI_PFO_LevelUpDisplay::OnEnable() {
    PlayerData::onDiamondsChanged.Add(this, &UI_PFO_LevelUpDisplay::OnDiamondsChanged);
}

void UI_PFO_LevelUpDisplay::OnDisable() {
    PlayerData::onDiamondsChanged.RemoveAll(this);
}

void UI_PFO_LevelUpDisplay::Display(const std::vector<LevelUpOfferPetData>& petInfoList, int offerPrice) {
    // The first line's family names the whole offer; with an empty list the title keeps the family
    // it had.
    if (!petInfoList.empty())
        SetFamily(petInfoList.front().PetGameData.category);
    SetPurchaseButton(offerPrice);
    ClearEggsDisplay();
    ClearPetCards();
    for (size_t i = 0; i < petInfoList.size(); ++i) {
        const LevelUpOfferPetData& line = petInfoList[i];
        // A line that gives nothing has no card, but keeps its place in the row of eggs.
        ShowEgg(i, *line.PetData);
        // With lines needing 0 and 3 eggs, the row shows two eggs but only the second pet gets a
        // card.
        if (line.eggsNeeded <= 0)
            continue;
        // No card comes back once all are in use; the loop still goes on, so the remaining eggs
        // are shown.
        if (const auto card = InitPetCard(line.PetData, line.PetGameData.rarity))
            card->SetPetLevels(line.PetData->Level(), line.levelToReach);
    }
    // Without a running promotion the timer is left with its former end.
    if (const auto promotion = Shop::Instance()->GetFirstActiveFamilyPromotion())
        m_UITimer->SetTimerEndDate(promotion->EndTime());
    // Must follow SetFamily, which only stores the name's key; this call writes it into the title.
    OnLocalizationChanged();
}

void UI_PFO_LevelUpDisplay::SetPurchaseButton(int price) {
    m_OfferDiamondsPrice = price;
    TogglePurchaseButton(true);
    UpdatePurchaseButton();
}

void UI_PFO_LevelUpDisplay::UpdatePurchaseButton() {
    purchaseButton->SetPrice(m_OfferDiamondsPrice);
}

void UI_PFO_LevelUpDisplay::TogglePurchaseButton(bool show) {
    purchaseButton->Owner().SetActive(show);
}

}  // namespace Game
