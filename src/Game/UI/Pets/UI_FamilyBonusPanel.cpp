/*
 * Writes a pet family's summed levels and its bonus, and hides the panel while the sum is 0.
 * RefreshValues reads both numbers afresh from PetsList, so it can be called at any time.
 */
#include "Game/UI/Pets/UI_FamilyBonusPanel.h"

#include "Base/Text.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(UI_FamilyBonusPanel)

void UI_FamilyBonusPanel::RefreshValues() {
    const PetsList& pets = *PetsList::Instance();
    const int levels = pets.GetPetCategoryEffectiveLevels(petFamily);
    // Alpha 0 alone would leave a gap, so the panel also drops out of the layout.
    layoutElement->SetIgnoreLayout(levels == 0);
    canvasGroup->alpha = levels == 0 ? 0 : 1;
    if (levels == 0)
        return;
    // The number replaces the placeholder after localization, so a translation may put it anywhere
    // in the sentence.
    levelsText->SetText(Base::Replace(QZR::Localization::Localize(levelsKeyID), "%levels%",
                                      UIParameters::Instance()->TextYellow(std::to_string(levels))));
    const std::string bonus = std::to_string(pets.GetPetCategoryEffectValue(petFamily));
    effectValueText->SetText("+" + Hollowpine::SpaceSeparate(bonus) + "%");
}

void UI_FamilyBonusPanel::OnPetsCategoryEffectValueChanged(PetCategory category) {
    if (category == petFamily)
        RefreshValues();
}

}  // namespace Game
