/*
 * Exercises the quiz through the player's data: the text its progress is saved as, what answers
 * pay, and which questions a day offers. Correct answers, reward steps and the last index are read
 * from QuizData and not written out here. A question must be marked as searched before an answer
 * is selected, and the fixture's helper keeps that order.
 */
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/ProfileTest.h"
#include "Game/Events/Quiz/QuizData.h"
#include "Game/Events/Quiz/QuizSystem.h"

namespace Game {
namespace {

using testing::ElementsAre;

class QuizTest : public ProfileTest {
protected:
    static const QuizData& Quiz() { return Player().GetQuizData(); }

    // A wrong answer is the index after the correct one, wrapped by the modulo so that it stays
    // valid: a correct index of kAnswerCount - 1 gives 0.
    static void Answer(int index, bool correctly = true) {
        const int correct = Quiz().GetQuestionData(index).GetCorrectAnswerIndex();
        Player().SetHasSearchedQuizQuestion(index);
        Player().SetSelectedAnswerForQuizQuestion(index, correctly ? correct : (correct + 1) % QuizData::kAnswerCount);
    }
};

TEST(QuizPlayerDataTest, KeepsWhatItCanReadOfAText) {
    // Damage is contained piece by piece. In the fourth case "3#True" lacks a part and becomes
    // "-1#False#-1", keeping its place before question 7, while the "x" after the "!" is dropped
    // and the 4 stays. In the last, only the unreadable parts turn into -1.
    const std::pair<const char*, const char*> cases[] = {
        {"", "!"},
        {"!5,6", "!5,6"},
        {"3#True#1", "3#True#1!"},
        {"3#True,7#True#2!x,4", "-1#False#-1,7#True#2!4"},
        {"x#True#y!", "-1#True#-1!"},
    };
    // One object serves all cases, so each text must fully replace what the one before it left.
    QuizPlayerData progress;
    for (const auto& [text, kept] : cases) {
        progress.InitializeFromSerializedString(text);
        EXPECT_EQ(progress.Serialize(), kept);
    }
}

TEST_F(QuizTest, EveryAnswerCountsTowardsDiamondsAndTheLastUnlocksThePet) {
    Player().SetDiamonds(0);
    for (int index = 0; index <= Quiz().GetLastQuestionIndex(); ++index) {
        EXPECT_FALSE(Pet(Quiz().GetPetRewardID()).IsUnlocked());
        // Only the first two answers are correct. Diamonds and the pet must come regardless, while
        // the currency is paid for those two alone.
        Answer(index, index < 2);
        int earned = 0;
        // Sums the rewards reached so far: after index 4, five questions are done, so each step
        // asking for five or fewer counts.
        for (const QuizData::DiamondReward& reward : Quiz().m_DiamondRewards)
            earned += reward.m_NumberOfQuestionsCompletedRequired <= index + 1 ? reward.m_DiamondAmount : 0;
        EXPECT_EQ(Player().Diamonds(), earned) << index;
    }
    // Without this, an empty reward list would pass the loop with zero equal to zero.
    EXPECT_GT(Player().Diamonds(), 0);
    EXPECT_EQ(Player().TLECurrency(), 2 * Quiz().GetCorrectAnswerTLECurrencyRewardAmount());
    EXPECT_TRUE(Pet(Quiz().GetPetRewardID()).IsUnlocked());
    EXPECT_TRUE(Player().HasAnsweredAllQuizQuestions());
}

TEST_F(QuizTest, ARefusedAnswerPaysNothing) {
    for (int index = 0; index < Quiz().GetDiamondReward(0).m_NumberOfQuestionsCompletedRequired; ++index)
        Answer(index);
    // Listening starts after the paid answers, so anything heard comes from the refused ones.
    Hear(PlayerData::onDiamondsChanged, "diamonds");
    Hear(PlayerData::onTLECurrencyChanged, "currency");
    Testing::ExpectError("Question 0 already answered.");
    Testing::ExpectError("Unable to set Selected Answer on a non searched question.");
    Testing::ExpectError("Invalid Selected Answer '3'.");

    const int last = Quiz().GetLastQuestionIndex();
    Answer(0);
    Player().SetSelectedAnswerForQuizQuestion(last, Quiz().GetQuestionData(last).GetCorrectAnswerIndex());
    Player().SetSelectedAnswerForQuizQuestion(last + 1, 0);
    // Once the question is searched, the answer's value is the only thing left to refuse.
    Player().SetHasSearchedQuizQuestion(last);
    Player().SetSelectedAnswerForQuizQuestion(last, 3);
    EXPECT_EQ(Heard(), Lines());
    EXPECT_FALSE(Pet(Quiz().GetPetRewardID()).IsUnlocked());
}

TEST_F(QuizTest, ADayOffersTheFirstTwoUnansweredQuestions) {
    QuizSystem& system = Spawn<QuizSystem>();
    system.OnTLEStart();
    Answer(1);
    system.OnTLEStart();
    // Starting again keeps the day's pair although question 1 is answered by now. Only a new day
    // replaces it with question 2.
    EXPECT_THAT(Player().GetActiveQuestionsIndexes(), ElementsAre(0, 1));
    GameManager::onNewConnectionDay.Raise();
    EXPECT_THAT(Player().GetActiveQuestionsIndexes(), ElementsAre(0, 2));

    for (int index = 2; index <= Quiz().GetLastQuestionIndex(); ++index)
        Answer(index);
    GameManager::onNewConnectionDay.Raise();
    // Question 0 is the only one left unanswered, so the list shrinks to one entry.
    EXPECT_THAT(Player().GetActiveQuestionsIndexes(), ElementsAre(0));
}

}  // namespace
}  // namespace Game
