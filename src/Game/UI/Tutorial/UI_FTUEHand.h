#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"

namespace Engine {
class TrailRenderer;
}

namespace Game {

// Shows how to swipe while the first blocks are to be broken, and gets out of the way of a real finger.
class UI_FTUEHand : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGameLoaded();
    void OnFTUEStateChanged(FTUEState state) { SetFTUEVisible(state == FTUEState::DestroyBlocks); }
    void OnPlayerDataDeleted() { SetFTUEVisible(false); }
    void OnTouchRelease() { SetVisibility(ftueVisible); }
    void SetFTUEVisible(bool visible);
    void SetVisibility(bool visibility);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> handImage;
    Engine::Ref<Engine::TrailRenderer> trail;
    bool ftueVisible = false;  // the step calls for it

    DESCRIBE(UI_FTUEHand, Engine::Behaviour, animator, handImage, trail)
};

}  // namespace Game
