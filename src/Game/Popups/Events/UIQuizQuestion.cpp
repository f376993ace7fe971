/*
 * Drives the widgets of one quiz question and reports presses, leaving the flow of the quiz to its
 * owner. The owner fills in the texts and the right answer through the setters and registers one
 * handler for each kind of press. A press goes first to that handler and then to a static event
 * shared by all questions. The four answer lists run in parallel, so one index from 0 to 2 picks
 * the button, face, text and mark of the same answer.
 */
#include "Game/Popups/Events/UIQuizQuestion.h"

#include "Base/Errors.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/Widgets/UITimer.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(UIQuizQuestion)

void UIQuizQuestion::OnCreate() {
    // The lists are indexed together without further size checks, so a wrong count stops here,
    // before a listener is added.
    if (m_AnswerButtons.size() != 3 || m_AnswerFaces.size() != 3 || m_AnswerTexts.size() != 3 ||
        m_AnswerMarks.size() != 3)
        throw Base::InvalidOperationError("A quiz question needs three answer buttons, faces, texts and marks.");
    m_SearchButton->onClick.Add(this, &UIQuizQuestion::OnSearchPressed);
    for (int index = 0; index < 3; ++index)
        m_AnswerButtons[index]->onClick.Add(this, [this, index] { OnAnswerPressed(index); });
}

void UIQuizQuestion::OnSearchPressed() {
    if (m_OnSearchButtonClicked)
        m_OnSearchButtonClicked(*this);
    OnSearchButtonClickedAnalytics.Raise(*this);
}

void UIQuizQuestion::OnAnswerPressed(int answerIndex) {
    if (m_OnAnswerButtonClicked)
        m_OnAnswerButtonClicked(*this, answerIndex);
    // Right or wrong is judged against the index from SetCorrectAnswerIndex, which must be set
    // before a press; until then it is 0, the first answer. The handler has already run, so
    // listeners here see the state it left.
    OnAnswerButtonClickedAnalytics.Raise(*this, answerIndex, answerIndex == m_AnswerIndex);
}

void UIQuizQuestion::Show(bool show) {
    Owner().SetActive(show);
}

void UIQuizQuestion::SetQuestionIndex(int questionIndex) {
    m_QuestionIndex = questionIndex;
    // A title without replacements keeps its text, though the index is still stored. Otherwise
    // index 0 is written as "1" into the first replacement, and the localizer has to run again to
    // show it.
    if (m_TitleTextLocalizer->HasReplacements()) {
        m_TitleTextLocalizer->replacements.front().replaceWith = std::to_string(questionIndex + 1);
        m_TitleTextLocalizer->ForceLocalize();
    }
}

void UIQuizQuestion::SetQuestionTextFromLocalizationKey(const std::string& key) {
    m_QuestionTextLocalizer->SetKey(key);
}

void UIQuizQuestion::ShowSearchButton(bool show) {
    m_SearchButtonParent->SetActive(show);
}

void UIQuizQuestion::ShowResult(bool show) {
    m_ResultParent->SetActive(show);
}

void UIQuizQuestion::SetResultIsCorrect(bool isCorrect) {
    m_ResultCorrectGO->SetActive(isCorrect);
    m_ResultCorrectTextLocalizer->Owner().SetActive(isCorrect);
    m_ResultIncorrectGO->SetActive(!isCorrect);
    m_ResultIncorrectTextLocalizer->Owner().SetActive(!isCorrect);
}

void UIQuizQuestion::ShowNextQuestionRemainingTime(bool show) {
    m_NextQuestionText->SetActive(show);
    m_NextQuestionUITimer->Owner().SetActive(show);
}

void UIQuizQuestion::SetNextQuestionRemainingTimeDelegate(std::function<Base::TimeSpan()> remaining) {
    m_NextQuestionUITimer->SetRemainingTimeDelegate(std::move(remaining));
}

// The buttons keep their look: a press simply does not reach them.
void UIQuizQuestion::SetAnswersClickable(bool clickable) {
    m_AnswersCanvasGroup->blocksRaycasts = clickable;
}

bool UIQuizQuestion::AnswersClickable() const {
    // The canvas group itself holds the state, so there is no separate flag to keep in step.
    return m_AnswersCanvasGroup->blocksRaycasts;
}

void UIQuizQuestion::SetAnswerText(int answerIndex, const std::string& text, bool isKey) {
    AnswerLabel(answerIndex).SetText(isKey ? QZR::Localization::Localize(text) : text);
}

Engine::Button& UIQuizQuestion::GetAnswerButton(int answerIndex) const {
    if (answerIndex < 0 || answerIndex > 2)
        throw Base::RangeError("Index was out of range: {}.", answerIndex);
    return *m_AnswerButtons[answerIndex];
}

Engine::Label& UIQuizQuestion::AnswerLabel(int answerIndex) const {
    // Called only for its range check, which throws before the list is indexed.
    GetAnswerButton(answerIndex);
    return *m_AnswerTexts[answerIndex];
}

Engine::Image& UIQuizQuestion::AnswerMark(int answerIndex) const {
    GetAnswerButton(answerIndex);
    return *m_AnswerMarks[answerIndex];
}

void UIQuizQuestion::SetAnswerButtonSpriteAndColor(int answerIndex, const Engine::OptionalRef<Engine::Sprite>& sprite,
                                                   Base::Color color) {
    // Checked before the first change, so a bad index leaves the answer's look as it was.
    GetAnswerButton(answerIndex);
    m_AnswerFaces[answerIndex]->SetColor(color);
    Engine::Image& mark = AnswerMark(answerIndex);
    mark.Owner().SetActive(static_cast<bool>(sprite));
    if (sprite)
        mark.SetSprite(sprite);
}

}  // namespace Game
