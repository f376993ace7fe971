#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// What the player has done in the quiz, and which questions are on offer. Saved as "3#True#1,5#True#-1!5,6".
class QuizPlayerData {
public:
    static constexpr int kNoAnswer = -1;

    struct QuestionData {
        int m_QuestionIndex = -1;
        bool m_SearchedQuestion = false;  // the player has opened its search link
        int m_SelectedAnswer = kNoAnswer;

        bool HasAnsweredQuestion() const { return m_SelectedAnswer != kNoAnswer; }
        void Reset() { *this = {}; }
        void SerializeInto(std::string& text) const;
        void InitializeFromSerializedString(std::string_view text);
    };

    // Null for a question that the player has not touched.
    const QuestionData* GetQuestionDataForQuestionIndex(int questionIndex) const;
    bool HasSearchedQuestion(int questionIndex) const;
    bool HasAnsweredQuestion(int questionIndex) const;
    int GetSelectedAnswerForQuestion(int questionIndex) const;
    int GetNumberOfAnsweredQuestions() const;

    const std::vector<int>& GetActiveQuestionsIndexes() const { return m_ActiveQuestionIndexes; }
    void SetActiveQuestionsIndexes(std::vector<int> indexes) { m_ActiveQuestionIndexes = std::move(indexes); }

    void SetHasSearchedQuestion(int questionIndex, bool hasSearched);
    // Logs and gives false unless the question was searched and has such an answer.
    bool SetSelectedAnswerForQuestion(int questionIndex, int selectedAnswer);

    std::string Serialize() const;
    void InitializeFromSerializedString(std::string_view text);
    void Reset() { *this = {}; }

private:
    QuestionData* Find(int questionIndex);

    std::vector<QuestionData> m_QuestionDatas;
    std::vector<int> m_ActiveQuestionIndexes;
};

}  // namespace Game
