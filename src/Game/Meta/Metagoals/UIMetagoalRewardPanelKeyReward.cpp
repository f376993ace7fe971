/*
 * Picks the key's picture from a list by zero-based index; `at` throws std::out_of_range for an
 * index outside that list, negative ones included.
 */
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelKeyReward.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UIMetagoalRewardPanelKeyReward)

void UIMetagoalRewardPanelKeyReward::SetKeyIndex(int index) {
    _icon->SetSprite(_keyIcons.at(static_cast<size_t>(index)));
}

void UIMetagoalRewardPanelKeyReward::SetWidth(float width) {
    _rectTransform->SetWidth(width);
}

}  // namespace Game
