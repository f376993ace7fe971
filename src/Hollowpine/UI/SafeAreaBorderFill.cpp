/*
 * Mirrors the offsets of the safe area panel applied last, each time one is applied while this
 * component is enabled.
 */
#include "Hollowpine/UI/SafeAreaBorderFill.h"

#include "Engine/UI/RectTransform.h"
#include "Hollowpine/UI/SafeArea.h"

namespace Hollowpine {

REGISTER(SafeAreaBorderFill)

void SafeAreaBorderFill::FillBorder() {
    if (!rectTransform || !SafeArea::Current())
        return;
    const Engine::RectTransform& panel = *SafeArea::Current()->RectTransform();
    rectTransform->SetAnchors(Base::Vec2(0), Base::Vec2(1));
    rectTransform->SetPivot(Base::Vec2(0.5f));
    // Panel offsets of (0, 100) and (0, -100) become (0, -100) and (0, 100), which cancels the
    // insets for a child of the panel.
    rectTransform->SetOffsets(-panel.OffsetMin(), -panel.OffsetMax());
}

void SafeAreaBorderFill::OnAttached() {
    rectTransform = RectOf(*this);
}

void SafeAreaBorderFill::OnEnable() {
    SafeArea::onSafeAreaSet.Add(this, &SafeAreaBorderFill::FillBorder);
}

void SafeAreaBorderFill::OnDisable() {
    SafeArea::onSafeAreaSet.Remove(this, &SafeAreaBorderFill::FillBorder);
}

}  // namespace Hollowpine
