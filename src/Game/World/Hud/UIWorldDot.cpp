/*
 * Shows one world's dot as selected or not, and gives the arrow its place over it.
 */
#include "Game/World/Hud/UIWorldDot.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UIWorldDot)

void UIWorldDot::Select(bool selected) {
    // With either sprite missing, the image keeps the one it has.
    if (defaultSprite && selectedSprite)
        dotImage->SetSprite(selected ? selectedSprite : defaultSprite);
}

Base::Vec2 UIWorldDot::GetArrowAnchorPosition() const {
    // Only x follows the dot; the fixed y keeps the arrow level along the row.
    return {rectTransform->AnchoredPosition().x, arrowAnchorYOffset};
}

void UIWorldDot::SetSiblingIndex(int index) {
    Owner().SetSiblingIndex(index);
}

}  // namespace Game
