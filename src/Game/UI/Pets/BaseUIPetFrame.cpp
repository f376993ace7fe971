/*
 * Fills a pet card's pictures, texts, egg gauge and rarity effects from petData. Here only
 * SetEggsReward assigns the pet; the update methods that read it return early while there is none.
 * They don't call one another after a change, apart from the art that SetEggsReward refreshes, so
 * the caller picks which parts to renew.
 */
#include "Game/UI/Pets/BaseUIPetFrame.h"

#include "Base/Format.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/Pets/PetDisplay.h"
#include "Game/UI/UIParameters.h"

template const Base::Type& Base::TypeOf<Game::BaseUIPetFrame>();

namespace Game {

REGISTER(BaseUIPetFrame)

void BaseUIPetFrame::OnEnable() {
    subscriptions.Add(GameManager::onUIGlowPositionUpdated, this, &BaseUIPetFrame::OnUIGlowPositionUpdated);
}

void BaseUIPetFrame::OnUIGlowPositionUpdated(float yPos) {
    // Slides the glow down through the frame: at 0 it lies just above, at 1 it covers the frame,
    // at 2 it lies just below.
    rarityFrameGlowRect->SetAnchors({0, 1 - yPos}, {1, 2 - yPos});
}

void BaseUIPetFrame::SetEggsReward(const EggReward& reward, bool isNew) {
    if (!reward.petData)
        return;
    petData = reward.petData;
    UpdateFrameAndArt();
    SetRibbonVisibility(isNew);
    SetEggCount(Base::Format("x{0}", reward.eggCount));
}

void BaseUIPetFrame::UpdateFrameAndArt() {
    if (!petData)
        return;
    petArt->SetSprite(petData->PetArt());
    petArtShadow->SetSprite(petData->PetArt());
    eggImage->SetSprite(petData->EggIcon());
    // Only a real rarity has a style to look up; otherwise the frame keeps its former look.
    if (!IsRarity(petData->GetRarity()))
        return;
    const UIParameters::RarityStyle& style = UIParameters::Instance()->StyleOf(petData->GetRarity());
    rarityFrameImage->SetSprite(style.frame);
    frameImage->SetColor(style.frameColor);
}

void BaseUIPetFrame::UpdatePetLevelText() {
    if (petData)
        petLevel->SetText(Base::Format("Lv. {0}", petData->Level()));
}

void BaseUIPetFrame::SetRibbonVisibility(bool visible) {
    ribbonCanvasGroup->alpha = visible ? 1 : 0;
}

void BaseUIPetFrame::UpdateEggGauge() {
    if (!petData)
        return;
    const int price = PetsList::Instance()->GetPriceAtCurrentBaseLevel(*petData);
    // With 3 eggs and a price of 10 the text reads "3 / 10".
    SetEggCount(Base::Format("{0} / {1}", petData->EggCount(), price));
    SetEggGaugeFill(EggGaugeFill(petData->EggCount(), price));
}

void BaseUIPetFrame::SetEggCount(std::string_view text) {
    eggCount->SetText(text);
}

void BaseUIPetFrame::SetEggGaugeFill(float fill) {
    fillRectTransform->SetAnchorMax({fill, 1});
}

void BaseUIPetFrame::UpdateRarityVFX() {
    if (!petData)
        return;
    // A locked pet counts as Common and shows no effects. The comparisons rely on the enum's
    // order: Rare glows, Epic and above also sparkle.
    const PetRarity shown = petData->IsUnlocked() ? petData->GetRarity() : PetRarity::Common;
    rarityFrameGlowRect->Owner().SetActive(shown >= PetRarity::Rare);
    // Clears particles left from the pet shown before, also when the new one has none.
    ClearRaritySparkles();
    if (shown >= PetRarity::Epic)
        raritySparklesVFX->Play();
}

void BaseUIPetFrame::ClearRaritySparkles() {
    raritySparklesVFX->StopAndClear();
}

void BaseUIPetFrame::UpdateRaritySparklesVFXShape() {
    // Copies the frame's size once, so a later resize needs another call.
    raritySparklesVFX->shapeScale = {frameImage->GetRectTransform().Size(), 0};
}

void BaseUIPetFrame::PlayLevelUpVFX() {
    if (levelUpVFX->Owner().IsActiveInHierarchy())
        levelUpVFX->Play();
}

}  // namespace Game
