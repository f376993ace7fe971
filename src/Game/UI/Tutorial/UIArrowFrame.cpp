/*
 * Sizes the ribbon in one of two ways: by automatic layout round its own text, or fixed to another
 * label.
 */
#include "Game/UI/Tutorial/UIArrowFrame.h"

#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/LinearLayout.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UIArrowFrame)

void UIArrowFrame::SetText(const std::string& value) {
    layoutGroup->SetEnabled(true);
    frameRect->SetSize(Base::Vec2(Engine::RectTransform::kAuto));
    text->SetText(value);
    Engine::Layout::RebuildNow(*frameRect);
}

void UIArrowFrame::RefreshRectSize(const Engine::Label& label) {
    // An active layout could overwrite the fixed size; SetText turns it on again.
    layoutGroup->SetEnabled(false);
    const Engine::Edges& padding = layoutGroup->Padding();
    // With 10 of padding on each side, a 120 by 40 label gives a 140 by 60 frame.
    const Base::Vec2 rim(padding.left + padding.right, padding.top + padding.bottom);
    frameRect->SetSize(Engine::RectOf(label).Size() + rim);
}

}  // namespace Game
