#pragma once

#include "Game/UI/PowerUps/BaseTempBoostButton.h"

namespace Game {

class WorldManager;

// The HUD's button of the two temporary boosts: each half lights up while its boost runs, the shard mark shows while
// both do, with the time left. It opens the boosts popup.
class Button_TemporaryBoost : public BaseTempBoostButton {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();
    void OnFTUEStateChanged(FTUEState) { Refresh(); }
    void RefreshLook();
    void RefreshTimer();
    void ButtonClicked();
    void Unlock();
    void RefreshFocusArrow();
    void OnWorldCreated(WorldManager&) { RefreshFocusArrow(); }

    std::vector<Engine::Ref<Engine::Image>> goldImages;
    std::vector<Engine::Ref<Engine::Image>> damagesImages;
    Engine::Ref<Engine::SceneObject> shardGroup;
    Engine::Ref<Engine::SceneObject> innerGroup;
    Engine::Ref<Engine::RectTransform> effectMultiplicator;
    Base::Color backgroundEnabledColor;
    Base::Color backgroundDisabledColor;
    Base::Color backgroundAllEnabledColor;
    float effectMultiplicatorMovementAmplitude = 8;

    DESCRIBE(Button_TemporaryBoost, BaseTempBoostButton, goldImages, damagesImages, shardGroup, innerGroup,
             effectMultiplicator, backgroundEnabledColor, backgroundDisabledColor, backgroundAllEnabledColor,
             effectMultiplicatorMovementAmplitude, ButtonClicked)
};

}  // namespace Game
