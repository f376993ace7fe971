#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// Sizes a panel to the safe area in canvas units, and turns the canvas's reference size with the screen.
class NotchZoneSafetyPanel : public Engine::Behaviour {
public:
    Base::Vec2Int LandscapeResolution() const { return _landscapeResolution; }
    void SetLandscapeResolution(Base::Vec2Int value) { _landscapeResolution = glm::max(value, 0); }

    // Takes effect in the next frame.
    Engine::Routine SetSafeArea();
    void SetCanvasScaler();
    void SetRectTransform();

private:
    void Start() override { StartRoutine(SetSafeArea()); }
    void Update() override;

    Base::Ref<Engine::RectTransform> rectTransform;
    Base::Ref<Engine::RectTransform> rootRectTransform;
    Base::Ref<Engine::Canvas> rootCanvasScaler;
    Base::Vec2Int _landscapeResolution{1920, 1080};
    bool dynamicOrientation = false;
    Base::Rect safeArea{};

    DESCRIBE(NotchZoneSafetyPanel, Engine::Behaviour, rectTransform, rootRectTransform, rootCanvasScaler,
             _landscapeResolution, SetLandscapeResolution, dynamicOrientation)
};

}  // namespace Hollowpine
