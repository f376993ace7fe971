#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// A button that opens the game's page on one social network, with a badge of the diamonds that a first visit earns.
class UISocialButton : public Engine::Behaviour {
public:
    // The icon drops into the badge's place once the reward is gone.
    void SetRewardClaimed(bool rewardClaimed);
    void SetRewardAmount(int newAmount);
    void SetInteractable(bool interactable);
    Base::Event<>& OnClick();
    int Amount() const { return amount; }

private:
    Engine::Ref<Engine::RectTransform> iconRectTransform;
    Engine::Ref<Engine::SceneObject> rewardFrame;
    Engine::Ref<Engine::Label> rewardText;
    Engine::Ref<Engine::Button> button;
    int amount = 0;

    DESCRIBE(UISocialButton, Engine::Behaviour, iconRectTransform, rewardFrame, rewardText, button)
};

}  // namespace Game
