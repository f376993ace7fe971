/*
 * Shows one reward step, with the active state of the obtained mark as the only record that
 * RewardObtained reads back.
 */
#include "Game/Popups/Events/UIQuizQuestionReward.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"

namespace Game {

REGISTER(UIQuizQuestionReward)

void UIQuizQuestionReward::SetRewardAmount(int amount) {
    m_AmountText->SetText(std::to_string(amount));
}

void UIQuizQuestionReward::SetRewardObtained(bool obtained) {
    m_RewardObtainedParent->SetActive(obtained);
}

bool UIQuizQuestionReward::RewardObtained() const {
    return m_RewardObtainedParent->IsActive();
}

}  // namespace Game
