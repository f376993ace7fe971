/*
 * Finds the quiz's questions, answers and rewards by index, and checks the questions of the asset.
 * The three answers are separate fields, which the two answer lookups gather into arrays in the
 * same order, so one index means the same answer in both.
 */
#include "Game/Events/Quiz/QuizData.h"

#include "Hollowpine/Extensions/ListExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using Hollowpine::ElementAt;

REGISTER(QuizDataScriptable)

std::string QuizData::QuestionData::GetAnswerString(int answerIndex) const {
    // Pointers, so that one string is copied for the caller and not all three.
    const std::array answers{&m_Answer0String, &m_Answer1String, &m_Answer2String};
    return *ElementAt(answers, answerIndex);
}

bool QuizData::QuestionData::GetAnswerStringIsLocaKey(int answerIndex) const {
    const std::array flags{m_Answer0StringIsLocaKey, m_Answer1StringIsLocaKey, m_Answer2StringIsLocaKey};
    return ElementAt(flags, answerIndex);
}

const QuizData::QuestionData& QuizData::GetQuestionData(int index) const {
    return ElementAt(m_QuestionDatas, index);
}

const QuizData::DiamondReward& QuizData::GetDiamondReward(int index) const {
    return ElementAt(m_DiamondRewards, index);
}

int QuizData::GetDiamondRewardIndexForNumberOfAnsweredQuestions(int count) const {
    // Relies on the rewards rising in count. With 2, 5 and 10 required, a count of 6 stops at
    // index 2 and gives 1; a count of 1 gives -1, and 10 gives 2.
    const auto firstOutOfReach = std::ranges::find_if(m_DiamondRewards, [=](const DiamondReward& reward) {
        return reward.m_NumberOfQuestionsCompletedRequired > count;
    });
    return static_cast<int>(firstOutOfReach - m_DiamondRewards.begin()) - 1;
}

void QuizDataScriptable::Check() const {
    for (const QuizData::QuestionData& question : m_QuizData.GetQuestionDatas()) {
        QZR::Localization::RequireKnownKey(question.m_QuestionLocalizationID);
        if (question.m_CorrectAnswerIndex < 0 || question.m_CorrectAnswerIndex >= QuizData::kAnswerCount)
            throw Base::FormatError("{} has no correct answer.", question.m_QuestionLocalizationID);
        for (int answer = 0; answer < QuizData::kAnswerCount; ++answer) {
            // An answer that is not flagged as a key is not looked up.
            if (question.GetAnswerStringIsLocaKey(answer))
                QZR::Localization::RequireKnownKey(question.GetAnswerString(answer));
        }
    }
}

}  // namespace Game
