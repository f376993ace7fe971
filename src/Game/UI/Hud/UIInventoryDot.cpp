/*
 * Passes size, color and alpha on to the dot's transform and image, and can take a shared arrow as
 * its child.
 */
#include "Game/UI/Hud/UIInventoryDot.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UIInventoryDot)

void UIInventoryDot::SetSize(int size) {
    rectTransform->SetSize(Base::Vec2(static_cast<float>(size)));
}

void UIInventoryDot::SetColor(Base::Color color) {
    image->SetColor(color);
}

void UIInventoryDot::SetAlpha(float alpha) {
    image->SetAlpha(alpha);
}

float UIInventoryDot::GetXPosition() const {
    return rectTransform->AnchoredPosition().x;
}

void UIInventoryDot::PlaceArrow(Engine::RectTransform& arrow) const {
    // Parented first, because the anchored position counts from the parent: the arrow then stands
    // 8 units up from its anchor on this dot.
    arrow.Owner().SetParent(&rectTransform->Owner());
    arrow.SetAnchoredPosition({0, 8});
}

}  // namespace Game
