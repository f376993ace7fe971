#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class PowerUp;
class UI_Button_PowerUpSlot;

// The HUD's row of five power-up buttons and their description, and what a press on one does.
class UI_PowerUps : public Engine::Behaviour {
public:
    void Initialize();
    void ShowDescriptionPanel(const PowerUp& powerUp);
    void HideDescriptionPanel();

private:
    void Start() override;
    void OnDestroy() override;

    void OnLongPressDetected(UI_Button_PowerUpSlot& slot);
    void OnCancelPress(UI_Button_PowerUpSlot&) { HideDescriptionPanel(); }
    void OnPressReleased(UI_Button_PowerUpSlot& slot, bool longPress);

    std::vector<Engine::Ref<UI_Button_PowerUpSlot>> powerUpSlots;
    Engine::Ref<Engine::SceneObject> descriptionFrame;
    Engine::Ref<Engine::Label> descriptionText;
    Engine::OptionalRef<Engine::Label> descriptionTitle;
    float longPressThresholdTime = 1;
    std::string noPetEquippedKeyID;

    DESCRIBE(UI_PowerUps, Engine::Behaviour, powerUpSlots, descriptionFrame, descriptionText, descriptionTitle,
             longPressThresholdTime, noPetEquippedKeyID)
};

// The name of a power-up that has just started, for two seconds.
class UIPowerUpText : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameLoaded() { Hide(); }
    void OnPowerUpStart(PowerUp& powerUp);
    Engine::Routine Display(Base::Ref<PowerUp> powerUp);
    void Hide();

    Engine::OptionalRef<Engine::Animator> animator;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Label> text;
    Engine::RoutineHandle banner;

    DESCRIBE(UIPowerUpText, Engine::Behaviour, animator, canvasGroup, text)
};

}  // namespace Game
