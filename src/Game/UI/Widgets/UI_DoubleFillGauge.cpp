/*
 * Sets the right anchor of either bar to the given fraction without clamping it; an unassigned bar
 * is skipped.
 */
#include "Game/UI/Widgets/UI_DoubleFillGauge.h"

#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UI_DoubleFillGauge)

void UI_DoubleFillGauge::SetFill1(float fill) {
    if (gaugeFill1Rect)
        gaugeFill1Rect->SetAnchorMax({fill, 1});
}

void UI_DoubleFillGauge::SetFill2(float fill) {
    if (gaugeFill2Rect)
        gaugeFill2Rect->SetAnchorMax({fill, 1});
}

}  // namespace Game
