#pragma once

#include "Base/Color.h"
#include "Game/Popups/Popup.h"

namespace Engine {
class LayoutGroup;
}

namespace Game {

class PetFrameAtlasSprites;
class TextLocalizer_QX;
class UIMetagoalRewardPanelReward;
class UIProgressBar;
class UIQuizQuestion;
class UIQuizQuestionReward;
class UITimer;
struct QuizData;

// The event's quiz: the day's two questions, each answered once its search has been opened, the event currency that
// a right answer pays, the diamond steps of the answered count, and the pet of the last question. All it shows comes
// from the profile and the design data, redrawn at each opening and after each answer.
class Popup_Quiz : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Quiz; }
    void ShowPopup(bool forceAnimation) override;

    void Refresh();
    void RefreshProgressBar();
    void RefreshUIQuestionRewards();
    void RefreshQuestions();
    void RefreshBottom();
    void RefreshCorrectAnswerText();
    void RefreshNextQuestionsTimerBottom();
    void RefreshUIQuestion(UIQuizQuestion& question, int questionIndex);

    // -1 when there is none.
    int GetLeftQuestionIndex() const;
    int GetRightQuestionIndex() const;
    bool PlayerHasRemainingQuestionsForToday() const;
    // One of the last two.
    bool QuestionIndexIsOneOfTheLastQuestions(int questionIndex) const;
    float GetProgressRatio() const;
    const QuizData& GetQuizData() const;

    Base::Color GetColorForAnswerButton(bool isSelected, bool isCorrect) const;
    Engine::OptionalRef<Engine::Sprite> GetSpriteForAnswerButton(bool isSelected, bool isCorrect) const;
    // The search page: the setting "quizSearchUrl", which the template's address stands in for.
    std::string SearchURL() const;

private:
    void OnSearchButtonClicked(UIQuizQuestion& question);
    void OnAnswerButtonClicked(UIQuizQuestion& question, int answerIndex);
    Engine::Routine ExecuteDelayed(std::function<void()> action, float delay);
    // Lays a group's children out again once their texts have settled: a frame later it is switched off for a frame.
    Engine::Routine RefreshLayoutGroup(Engine::Ref<Engine::LayoutGroup> group);

    Engine::Ref<UITimer> m_UITimer;
    Engine::Ref<Engine::SceneObject> m_CorrectAnswerBottomParent;
    Engine::Ref<TextLocalizer_QX> m_CorrectAnswerTextLocalizer;
    Engine::Ref<Engine::LayoutGroup> m_CorrectAnswerParentLayoutGroup;
    Engine::Ref<Engine::SceneObject> m_NextQuestionsTimerBottomParent;
    Engine::Ref<UITimer> m_NextQuestionsUITimerBottom;
    Engine::Ref<UIProgressBar> m_ProgressBar;
    Engine::Ref<UIMetagoalRewardPanelReward> m_PetRewardPanel;
    Engine::Ref<PetFrameAtlasSprites> m_PetFrameAtlasSprites;
    Engine::Ref<Engine::SceneObject> m_PetRewardCheckmarkImage;
    std::vector<Engine::Ref<UIQuizQuestionReward>> m_UIQuestionRewards;  // one a diamond step, in order
    Engine::Ref<UIQuizQuestion> m_LeftQuestion;
    Engine::Ref<UIQuizQuestion> m_RightQuestion;
    std::string m_SearchURL;

    // The six looks of an answer: searched, not yet searched, and the four of an answered question.
    Base::Color m_AnswerDefaultColor;
    Engine::OptionalRef<Engine::Sprite> m_AnswerDefaultSprite;
    Base::Color m_AnswerUnlickableDefaultColor;
    Engine::OptionalRef<Engine::Sprite> m_AnswerUnlickableDefaultSprite;
    Base::Color m_AnswerCorrectColor;
    Engine::OptionalRef<Engine::Sprite> m_AnswerCorrectSprite;
    Base::Color m_AnswerCorrectSelectedColor;
    Engine::OptionalRef<Engine::Sprite> m_AnswerCorrectSelectedSprite;
    Base::Color m_AnswerIncorrectColor;
    Engine::OptionalRef<Engine::Sprite> m_AnswerIncorrectSprite;
    Base::Color m_AnswerIncorrectSelectedColor;
    Engine::OptionalRef<Engine::Sprite> m_AnswerIncorrectSelectedSprite;

    DESCRIBE(Popup_Quiz, Popup, m_UITimer, m_CorrectAnswerBottomParent, m_CorrectAnswerTextLocalizer,
             m_CorrectAnswerParentLayoutGroup, m_NextQuestionsTimerBottomParent, m_NextQuestionsUITimerBottom,
             m_ProgressBar, m_PetRewardPanel, m_PetFrameAtlasSprites, m_PetRewardCheckmarkImage, m_UIQuestionRewards,
             m_LeftQuestion, m_RightQuestion, m_SearchURL, m_AnswerDefaultColor, m_AnswerDefaultSprite,
             m_AnswerUnlickableDefaultColor, m_AnswerUnlickableDefaultSprite, m_AnswerCorrectColor,
             m_AnswerCorrectSprite, m_AnswerCorrectSelectedColor, m_AnswerCorrectSelectedSprite, m_AnswerIncorrectColor,
             m_AnswerIncorrectSprite, m_AnswerIncorrectSelectedColor, m_AnswerIncorrectSelectedSprite,
             GetLeftQuestionIndex, GetRightQuestionIndex, PlayerHasRemainingQuestionsForToday, GetProgressRatio,
             SearchURL)
};

}  // namespace Game
