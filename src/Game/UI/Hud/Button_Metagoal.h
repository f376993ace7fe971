#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"

namespace Game {

// The HUD's way to the tier milestones, from the first time travel on.
class Button_Metagoal : public Engine::Behaviour {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameLoaded();
    void Click();
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);
    void RefreshDot();
    void HideDot() { warningAnchor->SetActive(false); }

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> warningAnchor;

    DESCRIBE(Button_Metagoal, Engine::Behaviour, canvasGroup, button, warningAnchor)
};

}  // namespace Game
