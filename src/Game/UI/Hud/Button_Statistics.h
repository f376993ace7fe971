#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"

namespace Game {

// The HUD's way to the missions and achievements, once the tutorial has come to them. A copy stands over the
// tutorial's cover while that step is forced.
class Button_Statistics : public Engine::Behaviour {
public:
    void Click();
    void SetWarningVisibility(bool visible) { warningAnchor->SetActive(visible); }
    void SetRibbonVisibility(bool visible) { arrowFrame->SetActive(visible); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAchievementsUnlock();
    void Refresh();
    void RefreshDot();
    void ShowDot() { SetWarningVisibility(true); }
    void Hide();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::SceneObject> warningAnchor;
    Engine::Ref<Engine::SceneObject> arrowFrame;
    Engine::Ref<Engine::SceneObject> focusArrow;
    bool isFTUEButton = false;

    DESCRIBE(Button_Statistics, Engine::Behaviour, canvasGroup, warningAnchor, arrowFrame, focusArrow, isFTUEButton,
             Click)
};

}  // namespace Game
