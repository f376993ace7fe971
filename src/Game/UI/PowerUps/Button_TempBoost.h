#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"
#include "Game/PowerUps/BoostType.h"

namespace Game {

class UIFocusArrow;
class UISquareGlowDrawer;
class WorldManager;

// The button of one temporary boost: it glows with the time left while its boost runs, wears a "new" mark until its
// popup has been opened once, and opens that popup.
class Button_TempBoost : public Engine::Behaviour {
public:
    BoostType Type() const { return boostType; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnFTUEStateChanged(FTUEState) { Refresh(); }
    void ApplyRules();
    void ShowLook(bool enabled);
    void OnEnabled(BoostType type);
    void OnDisabled(BoostType type);
    void OnTimerRefreshed(BoostType type, int seconds);
    void OnChecked(BoostType type);
    void OnWorldCreated(WorldManager&) { ApplyRules(); }
    void OnSecondsBeforeNextDay(int seconds);
    void ButtonClicked();
    void Unlock();
    void Reset();
    bool Checked() const;
    void SetVisible(bool visible);

    BoostType boostType = BoostType::Gold;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::SceneObject> arrowFrameNew;
    Engine::OptionalRef<UIFocusArrow> focusArrow;
    Engine::Ref<Engine::CanvasGroup> timerCanvasGroup;
    Engine::Ref<Engine::Label> timer;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFX;
    Engine::Ref<Engine::SceneObject> goldGroup;
    Engine::Ref<Engine::SceneObject> damageGroup;
    bool isFTUEButton = false;
    Base::Color enabledColor;
    Base::Color disabledColor;
    bool unlocked = false;

    DESCRIBE(Button_TempBoost, Engine::Behaviour, boostType, canvasGroup, button, buttonImage, arrowFrameNew,
             focusArrow, timerCanvasGroup, timer, squaresVFX, goldGroup, damageGroup, isFTUEButton, enabledColor,
             disabledColor, ButtonClicked)
};

}  // namespace Game
