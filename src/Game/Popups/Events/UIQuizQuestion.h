#pragma once

#include "Base/Color.h"
#include "Base/TimeSpan.h"
#include "Engine/Scene/Behaviour.h"

#include <functional>

namespace Engine {
class LayoutGroup;
}

namespace Game {

class TextLocalizer_QX;
class UITimer;

// One question of the quiz on screen: its number and text, the search button that must be pressed before the answers
// take a press, the three answers, and once answered the result with the time to the next questions.
class UIQuizQuestion : public Engine::Behaviour {
public:
    static inline Base::Event<UIQuizQuestion&> OnSearchButtonClickedAnalytics;
    // The answer pressed, and whether it is the right one.
    static inline Base::Event<UIQuizQuestion&, int, bool> OnAnswerButtonClickedAnalytics;

    using SearchHandler = std::function<void(UIQuizQuestion&)>;
    using AnswerHandler = std::function<void(UIQuizQuestion&, int answerIndex)>;

    // Each replaces the handler given before.
    void ListenToSearchButtonClicked(SearchHandler handler) { m_OnSearchButtonClicked = std::move(handler); }
    void ListenToAnswerButtonClicked(AnswerHandler handler) { m_OnAnswerButtonClicked = std::move(handler); }

    void Show(bool show);
    // The title counts from 1.
    void SetQuestionIndex(int questionIndex);
    void SetCorrectAnswerIndex(int answerIndex) { m_AnswerIndex = answerIndex; }
    void SetQuestionTextFromLocalizationKey(const std::string& key);
    void ShowSearchButton(bool show);
    void ShowResult(bool show);
    void SetResultIsCorrect(bool isCorrect);
    void ShowNextQuestionRemainingTime(bool show);
    void SetNextQuestionRemainingTimeDelegate(std::function<Base::TimeSpan()> remaining);
    void SetAnswersClickable(bool clickable);
    bool AnswersClickable() const;
    void SetAnswerText(int answerIndex, const std::string& text, bool isKey);
    // Throws RangeError for an index other than 0 to 2.
    Engine::Button& GetAnswerButton(int answerIndex) const;
    // The button's face takes the colour; its mark shows the sprite, or hides without one.
    void SetAnswerButtonSpriteAndColor(int answerIndex, const Engine::OptionalRef<Engine::Sprite>& sprite,
                                       Base::Color color);
    int GetQuestionIndex() const { return m_QuestionIndex; }
    int GetAnswerIndex() const { return m_AnswerIndex; }
    const Engine::Ref<Engine::LayoutGroup>& GetResultLayoutGroup() const { return m_ResultLayoutGroup; }

private:
    void OnCreate() override;
    void OnSearchPressed();
    void OnAnswerPressed(int answerIndex);
    Engine::Label& AnswerLabel(int answerIndex) const;
    Engine::Image& AnswerMark(int answerIndex) const;

    Engine::Ref<TextLocalizer_QX> m_TitleTextLocalizer;
    Engine::Ref<TextLocalizer_QX> m_QuestionTextLocalizer;
    Engine::Ref<Engine::SceneObject> m_SearchButtonParent;
    Engine::Ref<Engine::Button> m_SearchButton;
    Engine::Ref<Engine::SceneObject> m_ResultParent;
    Engine::Ref<Engine::LayoutGroup> m_ResultLayoutGroup;
    Engine::Ref<Engine::SceneObject> m_ResultCorrectGO;
    Engine::Ref<Engine::SceneObject> m_ResultIncorrectGO;
    Engine::Ref<TextLocalizer_QX> m_ResultCorrectTextLocalizer;
    Engine::Ref<TextLocalizer_QX> m_ResultIncorrectTextLocalizer;
    Engine::Ref<Engine::SceneObject> m_NextQuestionText;
    Engine::Ref<UITimer> m_NextQuestionUITimer;
    Engine::Ref<Engine::CanvasGroup> m_AnswersCanvasGroup;
    std::vector<Engine::Ref<Engine::Button>> m_AnswerButtons;  // three
    std::vector<Engine::Ref<Engine::Image>> m_AnswerFaces;
    std::vector<Engine::Ref<Engine::Label>> m_AnswerTexts;
    std::vector<Engine::Ref<Engine::Image>> m_AnswerMarks;
    int m_QuestionIndex = -1;
    int m_AnswerIndex = 0;
    SearchHandler m_OnSearchButtonClicked;
    AnswerHandler m_OnAnswerButtonClicked;

    DESCRIBE(UIQuizQuestion, Engine::Behaviour, m_TitleTextLocalizer, m_QuestionTextLocalizer, m_SearchButtonParent,
             m_SearchButton, m_ResultParent, m_ResultLayoutGroup, m_ResultCorrectGO, m_ResultIncorrectGO,
             m_ResultCorrectTextLocalizer, m_ResultIncorrectTextLocalizer, m_NextQuestionText, m_NextQuestionUITimer,
             m_AnswersCanvasGroup, m_AnswerButtons, m_AnswerFaces, m_AnswerTexts, m_AnswerMarks, GetQuestionIndex,
             GetAnswerIndex, AnswersClickable)
};

}  // namespace Game
