/*
 * Keeps an entry for a question once it is touched, and turns the entries and the active question
 * indexes into save text and back. The getters share one linear search and treat a missing entry
 * as neither searched nor answered. During play SetHasSearchedQuestion adds the entries, so it
 * must come before SetSelectedAnswerForQuestion. Loading resets the object first and then rebuilds
 * both lists.
 */
#include "Game/Data/Player/QuizPlayerData.h"

#include "Game/Data/Saving/BaseData.h"
#include "Game/Events/Quiz/QuizData.h"

namespace Game {

void QuizPlayerData::QuestionData::SerializeInto(std::string& text) const {
    text += Base::Format("{0}#{1}#{2}", m_QuestionIndex, m_SearchedQuestion, m_SelectedAnswer);
}

// Text without exactly three fields leaves the defaults from Reset: index -1, not searched, no
// answer. "5#True#-1" gives question 5, searched but unanswered.
void QuizPlayerData::QuestionData::InitializeFromSerializedString(std::string_view text) {
    Reset();
    const std::vector<std::string> fields = Base::Split(text, '#');
    if (fields.size() != 3)
        return;
    m_QuestionIndex = BaseData::TryParseInt(fields[0], m_QuestionIndex);
    m_SearchedQuestion = BaseData::TryParseBool(fields[1]);
    m_SelectedAnswer = BaseData::TryParseInt(fields[2], kNoAnswer);
}

const QuizPlayerData::QuestionData* QuizPlayerData::GetQuestionDataForQuestionIndex(int questionIndex) const {
    const auto found = std::ranges::find(m_QuestionDatas, questionIndex, &QuestionData::m_QuestionIndex);
    return found == m_QuestionDatas.end() ? nullptr : &*found;
}

// The const_cast is sound because this overload is callable only on a non-const object. The
// pointer leads into the vector, so adding an entry may invalidate it.
QuizPlayerData::QuestionData* QuizPlayerData::Find(int questionIndex) {
    return const_cast<QuestionData*>(GetQuestionDataForQuestionIndex(questionIndex));
}

bool QuizPlayerData::HasSearchedQuestion(int questionIndex) const {
    const QuestionData* question = GetQuestionDataForQuestionIndex(questionIndex);
    return question && question->m_SearchedQuestion;
}

bool QuizPlayerData::HasAnsweredQuestion(int questionIndex) const {
    return GetSelectedAnswerForQuestion(questionIndex) != kNoAnswer;
}

int QuizPlayerData::GetSelectedAnswerForQuestion(int questionIndex) const {
    const QuestionData* question = GetQuestionDataForQuestionIndex(questionIndex);
    return question ? question->m_SelectedAnswer : kNoAnswer;
}

int QuizPlayerData::GetNumberOfAnsweredQuestions() const {
    return static_cast<int>(std::ranges::count_if(m_QuestionDatas, &QuestionData::HasAnsweredQuestion));
}

void QuizPlayerData::SetHasSearchedQuestion(int questionIndex, bool hasSearched) {
    if (questionIndex < 0)
        Base::Log::Error("Tried to Set Has Searched Question on an invalid question index.");
    else if (QuestionData* question = Find(questionIndex))
        question->m_SearchedQuestion = hasSearched;
    else
        m_QuestionDatas.push_back({.m_QuestionIndex = questionIndex, .m_SearchedQuestion = hasSearched});
}

bool QuizPlayerData::SetSelectedAnswerForQuestion(int questionIndex, int selectedAnswer) {
    if (!HasSearchedQuestion(questionIndex)) {
        Base::Log::Error("Unable to set Selected Answer on a non searched question.");
        return false;
    }
    if (selectedAnswer < 0 || selectedAnswer >= QuizData::kAnswerCount) {
        Base::Log::Error("Invalid Selected Answer '{}'.", selectedAnswer);
        return false;
    }
    // Find can't give null here: HasSearchedQuestion was true above, which needs an existing
    // entry.
    Find(questionIndex)->m_SelectedAnswer = selectedAnswer;
    return true;
}

std::string QuizPlayerData::Serialize() const {
    std::string text;
    for (const QuestionData& question : m_QuestionDatas) {
        // An entry always writes its two '#', so the text is empty only before the first one and
        // no separator leads the list.
        if (!text.empty())
            text += BaseData::kElementSeparator;
        question.SerializeInto(text);
    }
    return text + '!' + BaseData::GetSerializedList(m_ActiveQuestionIndexes);
}

void QuizPlayerData::InitializeFromSerializedString(std::string_view text) {
    Reset();
    std::vector<std::string> halves = Base::Split(text, '!');
    // Makes halves[1] exist even when the text has no '!'; the active list is then empty.
    halves.resize(2);
    for (const std::string& piece : BaseData::TryParseStringList(halves[0]))
        m_QuestionDatas.emplace_back().InitializeFromSerializedString(piece);
    m_ActiveQuestionIndexes = BaseData::TryParseIntList(halves[1]);
}

}  // namespace Game
