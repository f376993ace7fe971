/*
 * Shows a rune's current value and, only while it can be upgraded, an arrow and the next level's
 * value beside it.
 */
#include "Game/UI/Runes/UIStatEffectPanel_Rune.h"

#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Game/UI/Text/ReadingDirection.h"

namespace Game {

REGISTER(UIStatEffectPanel_Rune)

void UIStatEffectPanel_Rune::DisplayStatValue(const RuneStat& rune) {
    // Chosen once for both values, so current and next use the same format; a divisor other than 1
    // forces the float texts.
    const bool isFloat = rune.ValueDivisor() != 1 || rune.DisplayAsFloat();
    valueInfo->SetText(isFloat ? rune.GetFloatValueText() : rune.GetValueText());

    const bool upgradable = rune.IsUpgradable();
    nextValueArrow->SetActive(upgradable);
    nextValueInfo->Owner().SetActive(upgradable);
    if (!upgradable)
        return;
    nextValueInfo->SetText(isFloat ? rune.GetNextFloatValueText() : rune.GetNextValueText());
    FaceReadingDirection(*nextValueArrow);
    Engine::Layout::RebuildNow(*valuesLayout);
}

}  // namespace Game
