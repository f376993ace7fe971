/*
 * Insets a stretched panel by the margins between the screen and its safe area, then tells
 * listeners through a static event. Start can apply it directly. Update watches orientation and
 * resolution and applies it one frame after a change.
 */
#include "Hollowpine/UI/SafeArea.h"

#include "Base/Log.h"
#include "Engine/UI/RectTransform.h"

namespace Hollowpine {

using Base::Vec2;
namespace Screen = Engine::Screen;

REGISTER(SafeArea)

void SafeArea::ApplySafeArea() {
    if (!_rectTransform)
        return;
    safeArea = this;
    safeAreaRect = Screen::SafeArea();
    const auto [min, size] = safeAreaRect;
    // An area without size would collapse the panel, so its layout stays as it was.
    if (glm::dot(size, size) < 1e-10f)
        return;

    _rectTransform->SetAnchors(Vec2(0), Vec2(1));
    _rectTransform->SetPivot(Vec2(0.5f));
    // On a 1000 by 2000 screen with a safe area from (0, 100) to (1000, 1900), the offsets are (0,
    // 100) and (0, -100).
    _rectTransform->SetOffsets(min, safeAreaRect.Max() - Screen::Size());
    onSafeAreaSet.Raise(*this);
    Base::Log::Info("Screen size: ({}, {}) - Safe area rect: (x:{}, y:{}, width:{}, height:{})", Screen::Width(),
                    Screen::Height(), min.x, min.y, size.x, size.y);
}

void SafeArea::OnAttached() {
    _rectTransform = RectOf(*this);
}

void SafeArea::Start() {
    if (setSafeAreaOnStart)
        ApplySafeArea();
}

void SafeArea::Update() {
    if (dynamicOrientation && deviceOrientation != Screen::GetOrientation()) {
        deviceOrientation = Screen::GetOrientation();
        StartRoutine(ApplyNextFrame());
    }
    if (const Base::Vec2Int resolution = Screen::Size(); dynamicResolution && screenResolution != resolution) {
        screenResolution = resolution;
        StartRoutine(ApplyNextFrame());
    }
}

Engine::Routine SafeArea::ApplyNextFrame() {
    co_await NextFrame();
    ApplySafeArea();
}

}  // namespace Hollowpine
