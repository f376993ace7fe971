/*
 * Derives one side of the rectangle from the other during layout: the horizontal pass can set the
 * width from the height, the vertical pass the height from the width. Changes only mark the layout
 * dirty, and the passes do the resizing.
 */
#include "Engine/UI/Layout/AspectRatioFitter.h"

#include "Engine/UI/RectTransform.h"

namespace Engine {

REGISTER(AspectRatioFitter)

void AspectRatioFitter::SetAspectMode(AspectMode value) {
    if (std::exchange(aspectMode, value) != value)
        SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float value) {
    if (std::exchange(aspectRatio, value) != value)
        SetDirty();
}

void AspectRatioFitter::SetLayoutHorizontal() {
    if (aspectMode == AspectMode::HeightControlsWidth && aspectRatio > 0) {
        RectTransform& rect = RectOf(*this);
        // At a ratio of 1.5, a height of 100 gives a width of 150.
        rect.SetSizeWithCurrentAnchors(kHorizontal, rect.Height() * aspectRatio);
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    if (aspectMode == AspectMode::WidthControlsHeight && aspectRatio > 0) {
        RectTransform& rect = RectOf(*this);
        rect.SetSizeWithCurrentAnchors(kVertical, rect.Width() / aspectRatio);
    }
}

void AspectRatioFitter::OnDisable() {
    // Marks directly, since SetDirty does nothing unless the component is active and enabled.
    RectOf(*this).MarkLayoutDirty();
}

void AspectRatioFitter::SetDirty() {
    if (IsActiveAndEnabled())
        RectOf(*this).MarkLayoutDirty();
}

}  // namespace Engine
