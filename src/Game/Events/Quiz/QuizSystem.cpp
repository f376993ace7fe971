/*
 * Keeps the player's list of active quiz questions, which is stored in PlayerData. A new
 * connection day rebuilds the list; the start of an event does so when its size is not the full
 * one.
 */
#include "Game/Events/Quiz/QuizSystem.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/Quiz/QuizData.h"
#include "Game/Events/TLEManager.h"

namespace Game {

REGISTER(QuizSystem)

void QuizSystem::OnEnable() {
    GameManager::onNewConnectionDay.Add(this, &QuizSystem::RefreshActiveQuestions);
    TLEManager::onTLEStart.Add(this, &QuizSystem::OnTLEStart);
}

void QuizSystem::OnDisable() {
    GameManager::onNewConnectionDay.RemoveAll(this);
    TLEManager::onTLEStart.RemoveAll(this);
}

void QuizSystem::RefreshActiveQuestions() {
    const auto player = PlayerData::Instance();
    const int total = player->GetQuizData().GetTotalNumberOfQuestions();
    std::vector<int> active;
    // With questions 0 and 2 of five answered, this picks 1 and 3. When fewer are left the list is
    // shorter, or empty.
    for (int index = 0; index < total && active.size() < kActiveQuestionCount; ++index) {
        if (!player->HasAnsweredQuizQuestion(index))
            active.push_back(index);
    }
    player->SetActiveQuestionsIndexes(std::move(active));
}

void QuizSystem::OnTLEStart() {
    if (PlayerData::Instance()->GetActiveQuestionsIndexes().size() != kActiveQuestionCount)
        RefreshActiveQuestions();
}

}  // namespace Game
