/*
 * Drives the HUD's buttons one at a time through the player's data and the game's events, and
 * checks when each is shown and when its dot is lit. A test picks a button from a fresh copy of
 * the set, changes the data, raises the event where the button waits for one, and reads the result
 * from the scene objects.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Core/GameTest.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Meta/Calendar/DailyConnectionRewardContainer.h"
#include "Game/Pets/PetData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/UI/Hud/Button_Quiz.h"
#include "Game/UI/Hud/Button_TimeSkip.h"
#include "Game/UI/Tutorial/UI_FTUEMetagoal.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

// The welcome box keeps the calendar's slot waiting.
class HudButtonsTest : public GameTest {
protected:
    // A second set of buttons, of which that one is switched on.
    void Use(std::string_view name) {
        button = Engine::Assets::Load<Engine::Template>("HudButtons").Instantiate().Find(name);
        button->SetActive(true);
    }

    // A button is hidden through its canvas group while its object stays active, so alpha and the
    // blocking of raycasts have to change together. One that is seen but dead, or unseen but live,
    // fails here.
    bool IsShown() const {
        const auto group = button->Get<Engine::CanvasGroup>();
        EXPECT_EQ(group->blocksRaycasts, group->alpha == 1);
        return group->blocksRaycasts;
    }

    // The dot lies under "face" in the button's first child, whose name is read from the scene.
    // The quiz button names its anchor differently and passes that name.
    bool HasDot(std::string_view name = "warningAnchor") const {
        return button->Find(fmt::format("{}/face/{}", button->Children().front()->Name(), name))->IsActive();
    }

    Engine::Ref<Engine::SceneObject> button;
};

TEST_F(HudButtonsTest, TheStatisticsDotOutlastsANewWorldWhileAnAchievementWaits) {
    Use("statisticsButton");
    Player().ApplyFTUEState(14);
    EXPECT_FALSE(IsShown());
    Player().ApplyFTUEState(15);
    EXPECT_TRUE(IsShown());
    EXPECT_FALSE(HasDot());

    // Five bosses are enough for an achievement to wait. Nothing collects it here, so the new
    // world below must not put the dot out.
    Statistics().SetBossesDefeated(5);
    EXPECT_TRUE(HasDot());
    WorldManager::onWorldCreated.Raise(*WorldManager::Instance());
    EXPECT_TRUE(HasDot());
}

TEST_F(HudButtonsTest, TheCalendarComesWithTheFirstDayAndHandsOverThePetsOfPastDays) {
    Use("calendarButton");
    const auto& days = DesignData().GetDailyConnectionRewardData()->initialDailyConnectionRewardDatas;
    const auto& pets = Player().GetPetDatas();
    const auto paysPet = [](const auto& day, const auto& pet) { return day.HasPetRewardData(pet->ID()); };
    // Finds the first day that pays a pet, whichever that is in the design data. Days count from
    // 1, so index 2 becomes day 3.
    const auto petDay = std::ranges::find_first_of(days, pets, paysPet);
    ASSERT_NE(petDay, days.end());
    const auto pet = *std::ranges::find_if(pets, [&](const auto& each) { return paysPet(*petDay, each); });
    const int dayNumber = static_cast<int>(petDay - days.begin()) + 1;

    GameManager::onGameLoaded.Raise();
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(PopupManager::Instance()->HasAlreadyScheduledSlot(PopupPriority::Popup_Calendar));

    Player().SetDailyConnections(dayNumber);
    GameManager::onGameLoaded.Raise();
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(HasDot());
    EXPECT_TRUE(PopupManager::Instance()->HasAlreadyScheduledSlot(PopupPriority::Popup_Calendar));
    // On the pet's own day the reward still waits for the player. One day later it lies in the
    // past, and loading the game hands the pet over.
    EXPECT_FALSE(pet->IsUnlocked());

    Player().SetDailyConnections(dayNumber + 1);
    GameManager::onGameLoaded.Raise();
    EXPECT_TRUE(pet->IsUnlocked());
}

TEST_F(HudButtonsTest, TheMilestonesComeWhenTheirHintHasGone) {
    Use("milestonesButton");
    Statistics().SetHighestTierReached(50);
    // The tier alone does not bring the button; it also needs the event that tells of the hint's
    // end.
    EXPECT_FALSE(IsShown());
    UI_FTUEMetagoal::onHideMetagoalInfo.Raise();
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(HasDot());
    Statistics().DeleteData(true);
    EXPECT_FALSE(IsShown());
}

TEST_F(HudButtonsTest, TheQuizIsForThoseWhoJoinedDuringTheLoot) {
    Use("quizButton");
    const auto showsAfterJoiningIn = [&](int phase, bool isEventActive) {
        // The phase has to be set before the event's tutorial is completed, because the phase at
        // that moment counts as the one joined in.
        Player().SetTLEPhase(phase);
        Player().CompleteTLEFTUE();
        button->Get<Button_Quiz>()->RefreshVisibility(isEventActive);
        return IsShown();
    };
    const auto answer = [](int question) {
        Player().SetHasSearchedQuizQuestion(question);
        Player().SetSelectedAnswerForQuizQuestion(question, 0);
    };
    Player().SetActiveQuestionsIndexes({0, 1, 2});
    answer(0);
    EXPECT_FALSE(showsAfterJoiningIn(3, true));
    EXPECT_FALSE(showsAfterJoiningIn(2, false));
    EXPECT_TRUE(showsAfterJoiningIn(2, true));
    EXPECT_TRUE(HasDot("m_WarningAnchor"));

    // The second answer puts the dot out although question 2 is still open, so the dot does not
    // wait for all active questions.
    answer(1);
    button->Get<Button_Quiz>()->RefreshVisibility(true);
    EXPECT_FALSE(HasDot("m_WarningAnchor"));
}

// Deleted data take the unlock with them: the paid skip goes, and the next tutorial brings it back.
TEST_F(HudButtonsTest, TheTimeSkipButtonGoesWithDeletedDataAndComesBackWithTheNextUnlock) {
    Use("timeSkipButton");
    Engine::SceneObject& timeSkip = *button;
    // Read apart from IsActive(), because this button uses both: it is switched off when the data
    // go, and during the tutorial it is active at alpha 0.
    const auto alpha = [&timeSkip] { return timeSkip.Get<Engine::CanvasGroup>()->alpha; };
    TimeSkipManager::Instance()->Unlock();
    EXPECT_TRUE(timeSkip.IsActive());
    EXPECT_EQ(alpha(), 1);

    Player().DeleteData(true);
    EXPECT_FALSE(timeSkip.IsActive());
    TimeSkipManager::onTimeSkipFTUEStarted.Raise();
    EXPECT_TRUE(timeSkip.IsActive());
    EXPECT_EQ(alpha(), 0) << "There while the tutorial shows the skip, but not yet to be seen.";
    TimeSkipManager::Instance()->Unlock();
    EXPECT_EQ(alpha(), 1);
}

}  // namespace
}  // namespace Game
