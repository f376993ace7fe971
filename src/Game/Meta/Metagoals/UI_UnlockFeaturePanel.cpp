#include "Game/Meta/Metagoals/UI_UnlockFeaturePanel.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UI_UnlockFeaturePanel)

namespace {

constexpr float kLeftMargin = 16;

}  // namespace

void UI_UnlockFeaturePanel::SetShrink(bool shrink, int index) {
    const auto width = static_cast<float>(shrink ? shrinkedWidth : defaultWidth);
    rectTransform->SetSizeDelta({width, rectTransform->SizeDelta().y});
    rectTransform->SetAnchoredPosition({kLeftMargin + width * static_cast<float>(index), 0});
}

void UI_UnlockFeaturePanel::SetCanvasGroupAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

void UI_UnlockFeaturePanel::SetCheckMarkVisibility(bool visible) {
    checkmark->SetEnabled(visible);
}

}  // namespace Game
