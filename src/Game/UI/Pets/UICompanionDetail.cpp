/*
 * Shows the damage a second, the first active effect and the rarity background for one place of
 * the deck, with placeholders where there is no pet. DisplayStats also keeps the pet, so that a
 * later Click can raise onCompanionDetailsClicked with it; on an empty place Click raises nothing.
 */
#include "Game/UI/Pets/UICompanionDetail.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/PowerUps/StatEffectAtlasSprites.h"
#include "Game/UI/UIParameters.h"

namespace Game {

REGISTER(UICompanionDetail)

void UICompanionDetail::DisplayStats(Base::Ref<PetData> pet) {
    petData = pet;
    ChangeBackground(pet);
    averageDPSTitle->SetActive(static_cast<bool>(pet));
    const auto& numbers = UIParameters::Instance()->GetBigIntegerDisplay();
    averageDPSText->SetText(pet ? numbers.GetFullCleanDisplay(pet->GetCurrentLevelTotalAverageDPSWithCrits(true))
                                : kNullDetail);

    // Empty both for no pet and for a pet without an active effect; either way the icon is hidden
    // and kNullDetail shown. A set effect therefore implies a pet, which the text below relies on.
    const auto effect = pet ? pet->GetPetGameData().GetStatEffectAtActiveEffectsIndex(0) : Base::Ref<StatEffect>();
    petPassiveIcon->Owner().SetActive(static_cast<bool>(effect));
    passiveEffectText->SetText(effect ? pet->GetActiveEffectTextAtIndex(0) : kNullDetail);
    if (effect)
        petPassiveIcon->SetSprite(statAtlas->GetStatEffectIcon(effect));
}

void UICompanionDetail::ChangeBackground(Base::Ref<PetData> pet) {
    // Index 0 is the empty background, so a rarity with the value 2 shows index 3. A value that is
    // no rarity shows index 0 too.
    const int shown = pet && IsRarity(pet->GetRarity()) ? static_cast<int>(pet->GetRarity()) + 1 : 0;
    for (int index = 0; index < std::ssize(backgroundPetRarities); ++index)
        backgroundPetRarities[index]->SetActive(index == shown);
}

void UICompanionDetail::Click() {
    if (petData)
        onCompanionDetailsClicked.Raise(*petData);
}

}  // namespace Game
