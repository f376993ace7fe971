/*
 * Drives the HUD's piggy bank through eggs, presses, game loads and level changes, reading its
 * animator state, gauge and picture after each. The widget is the one already in the loaded scene,
 * so what happens to it comes through the player's data and static events, apart from direct calls
 * to Hide and ButtonPressed.
 */
#include "Game/UI/Shop/PiggyBankFeedback.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameTest.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Game/UI/Shop/Page_Shop.h"

namespace Game {
namespace {

// The HUD's piggy bank in the loaded game, past the tutorial, whose shop is open.
class PiggyBankFeedbackTest : public GameTest {
protected:
    PiggyBankFeedbackTest() {
        SkipTutorial();
        Player().SetPageShopUnlocked(true);
        feedback = Engine::Scene::FindFirst<PiggyBankFeedback>();
        animator = feedback->Owner().Get<Engine::Animator>();
    }

    std::string_view State() const { return animator->CurrentState(); }
    // Eggs go in one by one, so the widget can react to each.
    void CollectEggs(int count) {
        for (int egg = 0; egg < count; ++egg)
            Player().IncreasePiggyBankEggsCollected();
    }
    int EggsRequired() const { return PiggyBankParameters::Instance()->EggsRequired(); }
    // The right anchor of the bar is its fill, from 0 when empty to 1 when full.
    float Fill() const {
        return feedback->Owner().Find("gauge/track/fill")->Get<Engine::RectTransform>()->AnchorMax().x;
    }
    bool IsGreen() const { return feedback->Owner().Find("gauge/track/gaugeGreen")->Get<Engine::Image>()->IsEnabled(); }

    Engine::Ref<PiggyBankFeedback> feedback;
    Engine::Ref<Engine::Animator> animator;
};

// Eggs fall at 0, 1.5 and 3 seconds. Had the second egg's two seconds kept running, they would
// hide the widget at 3.5, before the check at 4.5. It hides by 5.1 instead, two seconds after the
// last egg.
TEST_F(PiggyBankFeedbackTest, EachEggPopsItAgainAndItHidesTwoSecondsAfterTheLast) {
    for (int egg = 0; egg < 3; ++egg) {
        CollectEggs(1);
        EXPECT_EQ(State(), "Plus1");
        RunSeconds(1.5);
    }
    EXPECT_EQ(State(), "Plus1");
    RunSeconds(0.6);
    EXPECT_EQ(State(), "Hide");
    EXPECT_FLOAT_EQ(Fill(), 3.0f / static_cast<float>(EggsRequired()));
    EXPECT_FALSE(IsGreen());
}

TEST_F(PiggyBankFeedbackTest, TheEggThatFillsTheBankKeepsItUpUntilItIsPressed) {
    // The last egg comes on its own, so Ready is the answer to that egg.
    CollectEggs(EggsRequired() - 1);
    CollectEggs(1);
    EXPECT_EQ(State(), "Ready");
    RunSeconds(5);
    // Ready may have moved on to another state by now, so the check is just that it has not
    // hidden.
    EXPECT_NE(State(), "Hide");
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_TRUE(IsGreen());

    int clicks = 0;
    PiggyBankFeedback::onPiggyBankFeedbackClicked.Add(&listener, [&] { ++clicks; });
    feedback->ButtonPressed();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(State(), "Hide");
    // A normalized time of 1 or more means the hiding animation is already at its end, with
    // nothing left to play.
    EXPECT_GE(animator->NormalizedTime(), 1);
}

TEST_F(PiggyBankFeedbackTest, ALoadShowsAFullBankOnlyUntilThePlayerHasLookedAtIt) {
    CollectEggs(EggsRequired());
    // Hidden first, so that Ready can come just from the load event.
    feedback->Hide(true);
    GameManager::onGameLoaded.Raise();
    EXPECT_EQ(State(), "Ready");

    Player().SetPiggyBankFillCheck(true);
    GameManager::onGameLoaded.Raise();
    EXPECT_EQ(State(), "Hide");
    EXPECT_GE(animator->NormalizedTime(), 1);

    Player().SetPiggyBankFillCheck(false);
    GameManager::onGameLoaded.Raise();
    EXPECT_EQ(State(), "Ready");
    Page_Shop::onPiggyBankPanelDisplay.Raise();
    EXPECT_EQ(State(), "Hide");
    EXPECT_GE(animator->NormalizedTime(), 1);

    // Shown once more, so that deleting the data has something to hide.
    GameManager::onGameLoaded.Raise();
    Player().DeleteData(true);
    EXPECT_EQ(State(), "Hide");
}

TEST_F(PiggyBankFeedbackTest, ThePictureIsThatOfTheBanksLevel) {
    const auto pictures = feedback->Owner().Find("piggyBankButton/face/pictures")->Children();
    ASSERT_EQ(std::ssize(pictures), PiggyBankParameters::Instance()->LevelCount());
    // Gives the index of the first enabled picture, or the number of pictures when none is
    // enabled.
    const auto shown = [&] {
        return std::ranges::find_if(pictures,
                                    [](const auto& each) { return each->template Get<Engine::Image>()->IsEnabled(); }) -
               pictures.begin();
    };
    EXPECT_EQ(shown(), 0);
    // Four eggs put something in the gauge, so the 0 after the level-up shows that it was emptied.
    CollectEggs(4);
    Player().LevelUpPiggyBank();
    EXPECT_EQ(shown(), 1);
    EXPECT_FLOAT_EQ(Fill(), 0);
}

}  // namespace
}  // namespace Game
