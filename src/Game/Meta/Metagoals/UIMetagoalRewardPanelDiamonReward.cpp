/*
 * Writes the diamond count as plain digits into the cell's label and hands a given width on to its
 * rectangle.
 */
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelDiamonReward.h"

#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UIMetagoalRewardPanelDiamonReward)

void UIMetagoalRewardPanelDiamonReward::SetAmount(int amount) {
    _counter->SetText(std::to_string(amount));
}

void UIMetagoalRewardPanelDiamonReward::SetWidth(float width) {
    _rectTransform->SetWidth(width);
}

}  // namespace Game
