#include "Hollowpine/UI/NotchZoneSafetyPanel.h"

#include "Engine/Input/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Hollowpine {

using Base::Vec2;

REGISTER(NotchZoneSafetyPanel)

Engine::Routine NotchZoneSafetyPanel::SetSafeArea() {
    co_await NextFrame();
    safeArea = Engine::Screen::SafeArea();
    SetCanvasScaler();
    SetRectTransform();
}

void NotchZoneSafetyPanel::SetCanvasScaler() {
    const Vec2 landscape = _landscapeResolution;
    rootCanvasScaler->referenceSize = safeArea.size.x > safeArea.size.y ? landscape : Vec2(landscape.y, landscape.x);
    // The panel is about to be measured by the new scale.
    rootCanvasScaler->FitToScreen();
}

void NotchZoneSafetyPanel::SetRectTransform() {
    const Vec2 scale = rootRectTransform->Owner().LocalScale();
    // In a wide window the canvas does not start at the screen's corner.
    const Vec2 corner = safeArea.min - rootRectTransform->WorldRect().min;
    rectTransform->SetAnchors(Vec2(0), Vec2(0));
    rectTransform->SetPivot(Vec2(0));
    rectTransform->SetAnchoredPosition(corner / scale);
    rectTransform->SetSizeDelta(safeArea.size / scale);
}

void NotchZoneSafetyPanel::Update() {
    if (dynamicOrientation && safeArea != Engine::Screen::SafeArea())
        StartRoutine(SetSafeArea());
}

}  // namespace Hollowpine
