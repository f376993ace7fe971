/*
 * Draws the event's quiz from the player's profile and the quiz data, and records what the player
 * does in it. The popup holds no progress of its own: a click writes to PlayerData, and a refresh
 * then reads everything back. A question passes through three states, decided by two profile
 * flags: not searched, searched with its answers clickable, and answered with its result shown.
 * Opening the search redraws one question after a delay, while answering redraws the whole popup
 * at once.
 */
#include "Game/Popups/Events/Popup_Quiz.h"

#include "Base/Log.h"
#include "Engine/Host/Browser.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/Settings.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Events/Quiz/QuizData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelReward.h"
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"
#include "Game/Popups/Events/UIQuizQuestion.h"
#include "Game/Popups/Events/UIQuizQuestionReward.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/Widgets/UIProgressBar.h"
#include "Game/UI/Widgets/UITimer.h"

namespace Game {

REGISTER(Popup_Quiz)

namespace {

PlayerData& Player() {
    return *PlayerData::Instance();
}

// Handed to the timers as a function instead of a value, so they can ask again for the time left.
Base::TimeSpan UntilNextConnectionDay() {
    return TimeData::Instance()->GetTimeRemainingUntilNextConnectionDay();
}

}  // namespace

void Popup_Quiz::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    // Both blocks share the same handlers; the block passed in tells which question was clicked.
    for (UIQuizQuestion* question : {m_LeftQuestion.Get(), m_RightQuestion.Get()}) {
        question->ListenToSearchButtonClicked([this](UIQuizQuestion& block) { OnSearchButtonClicked(block); });
        question->ListenToAnswerButtonClicked(
            [this](UIQuizQuestion& block, int answerIndex) { OnAnswerButtonClicked(block, answerIndex); });
    }
    Refresh();
}

const QuizData& Popup_Quiz::GetQuizData() const {
    return Player().GetQuizData();
}

std::string Popup_Quiz::SearchURL() const {
    return Engine::Settings::Get("quizSearchUrl", m_SearchURL);
}

// The active list holds question indexes, left one first. With {4, 5} the left is 4 and the right
// 5; with {4} the right is -1.
int Popup_Quiz::GetLeftQuestionIndex() const {
    const std::vector<int>& active = Player().GetActiveQuestionsIndexes();
    return active.empty() ? -1 : active[0];
}

int Popup_Quiz::GetRightQuestionIndex() const {
    const std::vector<int>& active = Player().GetActiveQuestionsIndexes();
    return active.size() < 2 ? -1 : active[1];
}

bool Popup_Quiz::PlayerHasRemainingQuestionsForToday() const {
    const int left = GetLeftQuestionIndex();
    const int right = GetRightQuestionIndex();
    // The -1 test must come first, so that the profile is never asked about a question that does
    // not exist.
    return (left != -1 && !Player().HasAnsweredQuizQuestion(left)) ||
           (right != -1 && !Player().HasAnsweredQuizQuestion(right));
}

bool Popup_Quiz::QuestionIndexIsOneOfTheLastQuestions(int questionIndex) const {
    // Indexes start at 0. Of 10 questions, 8 gives 10 - 8 = 2 and passes, while 7 gives 3 and does
    // not.
    return GetQuizData().GetTotalNumberOfQuestions() - questionIndex < 3;
}

float Popup_Quiz::GetProgressRatio() const {
    const int total = GetQuizData().GetTotalNumberOfQuestions();
    // An empty quiz shows an empty bar instead of dividing by zero. 3 answered out of 10 give 0.3.
    return total == 0 ? 0.0f : static_cast<float>(Player().GetNumberOfAnsweredQuestions()) / static_cast<float>(total);
}

// Takes the same four cases as GetSpriteForAnswerButton; the two must stay in step, or a button
// would pair one case's sprite with another's colour.
Base::Color Popup_Quiz::GetColorForAnswerButton(bool isSelected, bool isCorrect) const {
    if (isCorrect)
        return isSelected ? m_AnswerCorrectSelectedColor : m_AnswerCorrectColor;
    return isSelected ? m_AnswerIncorrectSelectedColor : m_AnswerIncorrectColor;
}

Engine::OptionalRef<Engine::Sprite> Popup_Quiz::GetSpriteForAnswerButton(bool isSelected, bool isCorrect) const {
    if (isCorrect)
        return isSelected ? m_AnswerCorrectSelectedSprite : m_AnswerCorrectSprite;
    return isSelected ? m_AnswerIncorrectSelectedSprite : m_AnswerIncorrectSprite;
}

void Popup_Quiz::Refresh() {
    // Without an event manager the timer keeps whatever end date it had, and the rest is still
    // drawn.
    if (const auto events = TLEManager::Instance())
        m_UITimer->SetTimerEndDate(events->GetTLEParametersData().TLECompleteEndDate);
    m_PetRewardPanel->SetIcon(m_PetFrameAtlasSprites->GetPetArt(GetQuizData().GetPetRewardID()));
    m_PetRewardCheckmarkImage->SetActive(Player().HasAnsweredAllQuizQuestions());
    RefreshProgressBar();
    RefreshUIQuestionRewards();
    RefreshQuestions();
    RefreshBottom();
}

void Popup_Quiz::RefreshProgressBar() {
    m_ProgressBar->SetGaugeProgress(GetProgressRatio());
}

void Popup_Quiz::RefreshUIQuestionRewards() {
    const QuizData& quiz = GetQuizData();
    const int answered = Player().GetNumberOfAnsweredQuestions();
    for (size_t step = 0; step < m_UIQuestionRewards.size(); ++step) {
        const QuizData::DiamondReward& reward = quiz.GetDiamondReward(static_cast<int>(step));
        m_UIQuestionRewards[step]->SetRewardAmount(reward.m_DiamondAmount);
        // A step counts as obtained from its threshold on: one that requires 3 answers is open at
        // 2 and obtained at 3 and above.
        m_UIQuestionRewards[step]->SetRewardObtained(answered >= reward.m_NumberOfQuestionsCompletedRequired);
    }
}

void Popup_Quiz::RefreshQuestions() {
    RefreshUIQuestion(*m_LeftQuestion, GetLeftQuestionIndex());
    RefreshUIQuestion(*m_RightQuestion, GetRightQuestionIndex());
}

// At most one of the two bottoms shows: the answer reward while a question is left today, the
// timer when today's are done. Once the whole quiz is answered, both are hidden.
void Popup_Quiz::RefreshBottom() {
    const bool remaining = PlayerHasRemainingQuestionsForToday();
    const bool allAnswered = Player().HasAnsweredAllQuizQuestions();
    m_CorrectAnswerBottomParent->SetActive(remaining && !allAnswered);
    if (remaining && !allAnswered)
        RefreshCorrectAnswerText();
    m_NextQuestionsTimerBottomParent->SetActive(!remaining && !allAnswered);
    if (!remaining && !allAnswered)
        RefreshNextQuestionsTimerBottom();
}

void Popup_Quiz::RefreshCorrectAnswerText() {
    // The amount goes into the first replacement, and front() on an empty list is undefined
    // behaviour.
    if (!m_CorrectAnswerTextLocalizer->HasReplacements())
        return;
    m_CorrectAnswerTextLocalizer->replacements.front().replaceWith =
        std::to_string(GetQuizData().GetCorrectAnswerTLECurrencyRewardAmount());
    m_CorrectAnswerTextLocalizer->ForceLocalize();
    // The new number can change the text's width, so the group around it is laid out again.
    StartRoutine(RefreshLayoutGroup(m_CorrectAnswerParentLayoutGroup));
}

void Popup_Quiz::RefreshNextQuestionsTimerBottom() {
    m_NextQuestionsUITimerBottom->SetRemainingTimeDelegate(UntilNextConnectionDay);
}

// Redraws one block from scratch, so it can be called at any time and for any question. An index
// of -1 hides the block and returns before any quiz data is looked up.
void Popup_Quiz::RefreshUIQuestion(UIQuizQuestion& question, int questionIndex) {
    question.Show(questionIndex != -1);
    if (questionIndex == -1)
        return;
    const QuizData::QuestionData& data = GetQuizData().GetQuestionData(questionIndex);
    question.SetQuestionIndex(questionIndex);
    question.SetCorrectAnswerIndex(data.GetCorrectAnswerIndex());
    question.SetQuestionTextFromLocalizationKey(data.m_QuestionLocalizationID);

    const bool searched = Player().HasSearchedQuizQuestion(questionIndex);
    const bool answered = Player().HasAnsweredQuizQuestion(questionIndex);
    // The search button stays until the question is answered, so the search can be opened again.
    // The answers are clickable only between the search and the answer.
    question.ShowSearchButton(!answered);
    question.ShowResult(answered);
    question.SetAnswersClickable(searched && !answered);
    for (int answer = 0; answer < QuizData::kAnswerCount; ++answer)
        question.SetAnswerText(answer, data.GetAnswerString(answer), data.GetAnswerStringIsLocaKey(answer));

    if (!answered) {
        for (int answer = 0; answer < QuizData::kAnswerCount; ++answer) {
            question.SetAnswerButtonSpriteAndColor(answer,
                                                   searched ? m_AnswerDefaultSprite : m_AnswerUnlickableDefaultSprite,
                                                   searched ? m_AnswerDefaultColor : m_AnswerUnlickableDefaultColor);
        }
        // Leaves before the chosen answer is read, since an unanswered question has none.
        return;
    }
    const int correct = data.GetCorrectAnswerIndex();
    const int chosen = Player().GetQuizSelectedAnswerForQuestion(questionIndex);
    for (int answer = 0; answer < QuizData::kAnswerCount; ++answer) {
        // With answer 2 correct and 0 chosen, 0 gets the selected incorrect look, 2 the plain
        // correct one, and the rest the plain incorrect one.
        const bool isSelected = answer == chosen;
        const bool isCorrect = answer == correct;
        question.SetAnswerButtonSpriteAndColor(answer, GetSpriteForAnswerButton(isSelected, isCorrect),
                                               GetColorForAnswerButton(isSelected, isCorrect));
    }
    question.SetResultIsCorrect(chosen == correct);
    const bool lastOnes = QuestionIndexIsOneOfTheLastQuestions(questionIndex);
    // The last two questions have no later pair to wait for, so they show no countdown.
    question.ShowNextQuestionRemainingTime(!lastOnes);
    if (!lastOnes)
        question.SetNextQuestionRemainingTimeDelegate(UntilNextConnectionDay);
    StartRoutine(RefreshLayoutGroup(question.GetResultLayoutGroup()));
}

void Popup_Quiz::OnSearchButtonClicked(UIQuizQuestion& question) {
    Engine::Browser::Open(SearchURL());
    // Read now and not in the delayed call, as the block could be showing another question by
    // then.
    const int questionIndex = question.GetQuestionIndex();
    Player().SetHasSearchedQuizQuestion(questionIndex);
    // The delayed call runs a second later, when the popup or the block may be gone. It therefore
    // holds references that it can test instead of bare pointers.
    const Engine::Ref<UIQuizQuestion> block(&question);
    const Engine::Ref<Popup_Quiz> self(this);
    StartRoutine(ExecuteDelayed(
        [self, block, questionIndex] {
            if (self && block)
                self->RefreshUIQuestion(*block, questionIndex);
        },
        1));
}

void Popup_Quiz::OnAnswerButtonClicked(UIQuizQuestion& question, int answerIndex) {
    PlayerData& player = Player();
    // The balances are noted before the answer is recorded, as recording it can pay the player.
    // The gain is the difference: 120 before and 170 after means 50 received.
    const int diamondsBefore = player.Diamonds();
    const int currencyBefore = player.TLECurrency();
    const int questionIndex = question.GetQuestionIndex();
    player.SetSelectedAnswerForQuizQuestion(questionIndex, answerIndex);
    // The answer is already recorded here. Refresh stands outside the guarded block so that the
    // redraw does not depend on the announcements.
    Base::Log::Guarded("Announcing the quiz's gains", [&] {
        if (player.Diamonds() > diamondsBefore)
            Shop::onAnyDiamondsOfferPurchased.Raise();
        if (player.TLECurrency() > currencyBefore)
            Shop::onTLECurrencyReceived.Raise(player.TLECurrency() - currencyBefore, false);
        // Depends on which question was answered, not on whether the answer was right: the last
        // one starts the pet's unlock flow half a second later either way.
        if (questionIndex == GetQuizData().GetLastQuestionIndex())
            StartRoutine(ExecuteDelayed([] { Popup_EggChestOpening::onTriggerPetUnlockFlow.Raise(); }, 0.5f));
    });
    Refresh();
}

// The group is taken by value so that the reference lives in the routine across its waits. It is
// tested after each wait, because the group can disappear in between.
Engine::Routine Popup_Quiz::RefreshLayoutGroup(Engine::Ref<Engine::LayoutGroup> group) {
    co_await NextFrame{};
    if (!group)
        co_return;
    group->SetEnabled(false);
    co_await NextFrame{};
    if (group)
        group->SetEnabled(true);
}

Engine::Routine Popup_Quiz::ExecuteDelayed(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    // The test matters because calling an empty std::function throws.
    if (action)
        action();
}

}  // namespace Game
