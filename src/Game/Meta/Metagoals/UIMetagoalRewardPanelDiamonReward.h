#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

// Diamonds, with their count, as a reward of a milestone.
class UIMetagoalRewardPanelDiamonReward : public Engine::Behaviour {
public:
    void SetAmount(int amount);
    void SetWidth(float width);
    Engine::RectTransform& GetRectTransform() const { return *_rectTransform; }

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Label> _counter;

    DESCRIBE(UIMetagoalRewardPanelDiamonReward, Engine::Behaviour, _rectTransform, _counter)
};

}  // namespace Game
