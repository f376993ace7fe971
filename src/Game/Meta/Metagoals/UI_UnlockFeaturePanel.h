#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

struct MetagoalRewardData;

// A tile in a milestone's strip of the features it opens. Its artwork is laid out in its template; it only narrows,
// fades and shows a tick.
class UI_UnlockFeaturePanel : public Engine::Behaviour {
public:
    void Init(const MetagoalRewardData&, int) {}
    // Tiles sit side by side from a 16-unit margin, each as wide as the others.
    void SetShrink(bool shrink, int index);
    void SetCanvasGroupAlpha(float alpha);
    void SetCheckMarkVisibility(bool visible);

    Engine::RectTransform& GetRectTransform() const { return *rectTransform; }

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> checkmark;
    int defaultWidth = 256;
    int shrinkedWidth = 192;

    DESCRIBE(UI_UnlockFeaturePanel, Engine::Behaviour, rectTransform, canvasGroup, checkmark, defaultWidth,
             shrinkedWidth, SetShrink, SetCanvasGroupAlpha, SetCheckMarkVisibility)
};

}  // namespace Game
