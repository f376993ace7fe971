/*
 * Keeps the flag and phase of the TLE FTUE, and runs the quiz. Questions and rewards come from
 * QuizData, while the player's own answers are held in m_QuizPlayerData.
 * SetSelectedAnswerForQuizQuestion joins the two: it stores an answer, then pays what that answer
 * has earned.
 */
#include "Game/Data/Player/PlayerData.h"

#include "Game/Events/Quiz/QuizData.h"
#include "Game/Pets/Roster/PetsList.h"

namespace Game {

void PlayerData::CompleteTLEFTUE() {
    isTleFtueCompleted = true;
    tlePhaseWhenTleFtueWasCompleted = tlePhase;
}

void PlayerData::ResetTLEFTUEComplete() {
    isTleFtueCompleted = false;
    // The same -1 that the saved key falls back to.
    tlePhaseWhenTleFtueWasCompleted = -1;
}

const QuizData& PlayerData::GetQuizData() const {
    return m_QuizDataScriptable->GetQuizData();
}

int PlayerData::GetQuizSelectedAnswerForQuestion(int index) const {
    return m_QuizPlayerData.GetSelectedAnswerForQuestion(index);
}

void PlayerData::SetSelectedAnswerForQuizQuestion(int index, int selectedAnswer) {
    // An answer is final, which keeps a question from paying twice.
    if (HasAnsweredQuizQuestion(index)) {
        Base::Log::Error("Question {} already answered.", index);
        return;
    }
    const QuizData& quiz = GetQuizData();
    const bool isCorrect =
        HasSearchedQuizQuestion(index) && selectedAnswer == quiz.GetQuestionData(index).GetCorrectAnswerIndex();
    // An answer that is not accepted leaves here, before any reward.
    if (!m_QuizPlayerData.SetSelectedAnswerForQuestion(index, selectedAnswer))
        return;

    const std::string context = "quiz_answered";
    if (isCorrect)
        AddTLECurrency(quiz.GetCorrectAnswerTLECurrencyRewardAmount(), context);

    const int answered = GetNumberOfAnsweredQuestions();
    const int step = quiz.GetDiamondRewardIndexForNumberOfAnsweredQuestions(answered);
    // Pays only when this answer moves the reward index up: if four answers give index 0 and five
    // give 1, the fifth pays reward 1. Whether the answer is right plays no part.
    if (step > quiz.GetDiamondRewardIndexForNumberOfAnsweredQuestions(answered - 1))
        AddDiamonds(quiz.GetDiamondReward(step).m_DiamondAmount, context);

    // Answering the question with the last index is enough for the pet, right or wrong, and
    // whichever others are still open.
    if (index == quiz.GetLastQuestionIndex()) {
        const auto pet = PetsList::Instance()->FindPetData(quiz.GetPetRewardID());
        if (pet && !pet->IsUnlocked())
            pet->Unlock();
    }
}

bool PlayerData::HasAnsweredAllQuizQuestions() const {
    return GetNumberOfAnsweredQuestions() >= GetQuizData().GetTotalNumberOfQuestions();
}

void PlayerData::SetActiveQuestionsIndexes(std::vector<int> indexes) {
    m_QuizPlayerData.SetActiveQuestionsIndexes(std::move(indexes));
}

}  // namespace Game
