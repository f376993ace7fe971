#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// A diamond step of the quiz: its amount, and a mark once enough questions are answered.
class UIQuizQuestionReward : public Engine::Behaviour {
public:
    void SetRewardAmount(int amount);
    void SetRewardObtained(bool obtained);
    bool RewardObtained() const;

private:
    Engine::Ref<Engine::Label> m_AmountText;
    Engine::Ref<Engine::SceneObject> m_RewardObtainedParent;

    DESCRIBE(UIQuizQuestionReward, Engine::Behaviour, m_AmountText, m_RewardObtainedParent, RewardObtained)
};

}  // namespace Game
