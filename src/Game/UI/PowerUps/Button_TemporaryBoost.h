#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"
#include "Game/PowerUps/BoostType.h"

namespace Game {

class UIFocusArrow;
class UISquareGlowDrawer;
class WorldManager;

// The HUD's button of the two temporary boosts: each half lights up while its boost runs, the shard mark shows while
// both do, with the time left. It opens the boosts popup.
class Button_TemporaryBoost : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();
    void OnFTUEStateChanged(FTUEState) { Refresh(); }
    void RefreshLook();
    void RefreshTimer();
    void SetVisible(bool visible);
    void ButtonClicked();
    void Unlock();
    void Reset();
    void RefreshFocusArrow();
    void OnWorldCreated(WorldManager&) { RefreshFocusArrow(); }

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::SceneObject> arrowFrameNew;
    Engine::OptionalRef<UIFocusArrow> focusArrow;
    // May point at itself on a boss world, where the tutorial shows it in its own box.
    bool isFTUEButton = false;
    Engine::Ref<Engine::CanvasGroup> timerCanvasGroup;
    Engine::Ref<Engine::Label> timer;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFX;
    std::vector<Engine::Ref<Engine::Image>> goldImages;
    std::vector<Engine::Ref<Engine::Image>> damagesImages;
    Engine::Ref<Engine::SceneObject> shardGroup;
    Engine::Ref<Engine::SceneObject> innerGroup;
    Engine::Ref<Engine::RectTransform> effectMultiplicator;
    Base::Color enabledColor;
    Base::Color disabledColor;
    Base::Color backgroundEnabledColor;
    Base::Color backgroundDisabledColor;
    Base::Color backgroundAllEnabledColor;
    float effectMultiplicatorMovementAmplitude = 8;
    bool unlocked = false;

    DESCRIBE(Button_TemporaryBoost, Engine::Behaviour, canvasGroup, button, buttonImage, arrowFrameNew, focusArrow,
             isFTUEButton, timerCanvasGroup, timer, squaresVFX, goldImages, damagesImages, shardGroup, innerGroup,
             effectMultiplicator, enabledColor, disabledColor, backgroundEnabledColor, backgroundDisabledColor,
             backgroundAllEnabledColor, effectMultiplicatorMovementAmplitude, ButtonClicked)
};

}  // namespace Game
