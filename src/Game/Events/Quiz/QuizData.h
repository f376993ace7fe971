#pragma once

#include "Engine/Assets/Asset.h"

namespace Game {

// The quiz of the live events: its questions in the order in which they are offered, and what answering them pays.
// An index that names no question, answer or reward throws RangeError.
struct QuizData {
    static constexpr int kAnswerCount = 3;

    struct QuestionData {
        std::string m_QuestionLocalizationID;
        int m_CorrectAnswerIndex = 0;
        std::string m_Answer0String;
        bool m_Answer0StringIsLocaKey = false;
        std::string m_Answer1String;
        bool m_Answer1StringIsLocaKey = false;
        std::string m_Answer2String;
        bool m_Answer2StringIsLocaKey = false;

        int GetCorrectAnswerIndex() const { return m_CorrectAnswerIndex; }
        std::string GetAnswerString(int answerIndex) const;
        bool GetAnswerStringIsLocaKey(int answerIndex) const;

        DESCRIBE_RECORD(QuestionData, m_QuestionLocalizationID, m_CorrectAnswerIndex, m_Answer0String,
                        m_Answer0StringIsLocaKey, m_Answer1String, m_Answer1StringIsLocaKey, m_Answer2String,
                        m_Answer2StringIsLocaKey)
    };

    // Wrong answers count too.
    struct DiamondReward {
        int m_NumberOfQuestionsCompletedRequired = 0;
        int m_DiamondAmount = 0;

        DESCRIBE_RECORD(DiamondReward, m_NumberOfQuestionsCompletedRequired, m_DiamondAmount)
    };

    const std::vector<QuestionData>& GetQuestionDatas() const { return m_QuestionDatas; }
    int GetTotalNumberOfQuestions() const { return static_cast<int>(m_QuestionDatas.size()); }
    int GetLastQuestionIndex() const { return GetTotalNumberOfQuestions() - 1; }
    const QuestionData& GetQuestionData(int index) const;
    int GetCorrectAnswerTLECurrencyRewardAmount() const { return m_CorrectAnswerTLECurrencyRewardAmount; }
    int GetPetRewardID() const { return m_PetRewardID; }
    const DiamondReward& GetDiamondReward(int index) const;
    // The last reward that so many answers reach, or -1.
    int GetDiamondRewardIndexForNumberOfAnsweredQuestions(int count) const;

    std::vector<QuestionData> m_QuestionDatas;
    int m_PetRewardID = 0;  // for answering the last question
    int m_CorrectAnswerTLECurrencyRewardAmount = 0;
    std::vector<DiamondReward> m_DiamondRewards;  // by rising count

    DESCRIBE_RECORD(QuizData, m_QuestionDatas, m_PetRewardID, m_CorrectAnswerTLECurrencyRewardAmount, m_DiamondRewards)
};

class QuizDataScriptable : public Engine::Asset {
public:
    const QuizData& GetQuizData() const { return m_QuizData; }

    void Check() const override;

private:
    QuizData m_QuizData;

    DESCRIBE(QuizDataScriptable, Engine::Asset, m_QuizData)
};

}  // namespace Game
