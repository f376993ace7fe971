/*
 * Drives the booted game through days, absences, restarts and migrations of old saves, and checks
 * what the game manager makes of them. The fixture moves the clock while the focus is lost and
 * counts the connection days that begin. Restarting as the save of a chosen version lets the boot
 * run the migrations that belong to it. The last cases test the pet levelling arithmetic and the
 * stepping of gameplay systems without starting the game.
 */
#include "Base/Errors.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Time.h"
#include "Game/Core/GameTest.h"
#include "Game/Core/GameplaySystemsManager.h"
#include "Game/Core/PetRelevelling.h"
#include "Game/Core/Touch/TouchTrail.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/TimeData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_QuitAppConfirmation.h"

namespace Game {
namespace {

using Base::DateTime;

class GameManagerTest : public GameTest {
protected:
    GameManagerTest() {
        // The base class has already booted the game, so a day that began during that boot is not
        // counted.
        GameManager::onNewConnectionDay.Add(&listener, [this] { ++daysBegun; });
    }

    // The clock moves between losing and regaining the focus, so the whole jump counts as an
    // absence. It may also go backwards.
    void ComeBackAt(DateTime time) {
        runtime->SetFocus(false);
        Engine::Time::SetNow(time);
        runtime->SetFocus(true);
    }

    // The version is written into the save before quitting, so the next boot takes the save for
    // one of that version. The other data carries over, and consecutive calls build on each other.
    void RestartAsSaveOf(std::string_view version) {
        App().RefreshCurrentAppVersion(version);
        App().SaveData();
        Quit();
        Boot();
    }

    int daysBegun = 0;
};

TEST_F(GameManagerTest, DaysCountFromTheFirstTimeTravelAndWaitForTheirReward) {
    ComeBackAt(DateTime(2027, 1, 30, 8));
    // A later date alone begins no day before the first time travel.
    EXPECT_EQ(daysBegun, 0);
    Statistics().SetTimeTravelsPerformed(1);
    Hub().NewConnectionDay(true);

    struct Visit {
        DateTime time;
        bool collectedBefore;
        int daysBegun, calendarDay;
    };
    // The calendar moves on only if the reward of the day before was collected: 1 a.m. on the 31st
    // begins a day but stays at calendar day 1. A date earlier than the last one also counts as a
    // new day.
    const Visit visits[] = {
        {DateTime(2027, 1, 30, 23), false, 1, 1},
        {DateTime(2027, 1, 31, 1), false, 2, 1},
        {DateTime(2027, 2, 1, 8), true, 3, 2},
        {DateTime(2027, 1, 31, 23), true, 4, 3},  // the clock was set back
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.time.ToString());
        // Has to be worked out before ComeBackAt, which raises daysBegun.
        const bool isNewDay = visit.daysBegun > daysBegun;
        Player().SetDailyRewardCollected(visit.collectedBefore);
        Statistics().SetDailyBlocksDestroyed(9);
        ComeBackAt(visit.time);
        EXPECT_EQ(daysBegun, visit.daysBegun);
        EXPECT_EQ(Player().DailyConnections(), visit.calendarDay);
        EXPECT_EQ(Statistics().DailyBlocksDestroyed(), isNewDay ? 0 : 9);
    }
}

TEST_F(GameManagerTest, TheCalendarRestartsAtDayOneWithOrWithoutATimeTravel) {
    for (const int timeTravels : {0, 1}) {
        SCOPED_TRACE(timeTravels);
        Statistics().SetTimeTravelsPerformed(timeTravels);
        ComeBackAt(DateTime(2027, 3, 8 + timeTravels, 15));
        Player().SetDailyConnections(5);
        Statistics().SetDailyBlocksDestroyed(9);
        // Read after coming back, since with a time travel the return may begin a day of its own.
        // The calendar and the block count are set after the return for the same reason.
        const int begunBefore = daysBegun;
        Hub().ResetConnectionDays();
        EXPECT_EQ(Player().DailyConnections(), 1);
        EXPECT_FALSE(Player().DailyRewardCollected());
        EXPECT_EQ(TimeData::Instance()->GetLastConnectionDayDateTime(), DateTime(2027, 3, 8 + timeTravels));
        EXPECT_EQ(daysBegun, begunBefore + 1);
        EXPECT_EQ(Statistics().DailyBlocksDestroyed(), timeTravels > 0 ? 0 : 9);
    }
}

TEST_F(GameManagerTest, MidnightBeginsOneDayHoweverOftenItWasAwaited) {
    Statistics().SetTimeTravelsPerformed(1);
    Hub().NewConnectionDay(true);
    // Returning twice before midnight could leave two waits for the same midnight. One day must
    // begin, so the count goes from 1 to 2 and no further.
    ComeBackAt(DateTime(2027, 1, 4, 23, 59, 50));
    ComeBackAt(DateTime(2027, 1, 4, 23, 59, 57));
    std::vector<int> countdown;
    GameManager::onSecondsBeforeNextDayRefreshed.Add(&listener, [&](int seconds) { countdown.push_back(seconds); });
    // From 23:59:57 this reaches 23:59:59.9, just short of midnight. The countdown later has to
    // start over, so 86399 appears one second into the new day.
    RunSeconds(2.9);
    EXPECT_EQ(daysBegun, 1);
    RunSeconds(3);
    EXPECT_EQ(daysBegun, 2);
    EXPECT_THAT(countdown, testing::IsSupersetOf({2, 86399}));
}

TEST_F(GameManagerTest, AFailingListenerOfTheQualityIsLoggedAndTheChangeStands) {
    Testing::ExpectError("no shadows here");
    GameManager::onQualityChanged.Add(&listener, [](int) { throw Base::Error("no shadows here"); });
    Hub().SetQuality(1);
    EXPECT_FLOAT_EQ(Engine::Graphics::RenderScale(), 2.0f / 3);
    EXPECT_EQ(GameParametersData::Quality(), 1);
}

TEST_F(GameManagerTest, OnlyALongAbsenceStartsASession) {
    const DateTime before = TimeData::Instance()->LastSessionStart();
    ComeBackAt(DateTime(2027, 1, 4, 9, 4));
    EXPECT_EQ(TimeData::Instance()->LastSessionStart(), before);
    // The second absence runs from 9:04 to 9:09, and five minutes are enough for a session.
    ComeBackAt(DateTime(2027, 1, 4, 9, 9));
    EXPECT_EQ(TimeData::Instance()->LastSessionStart(), DateTime(2027, 1, 4, 9, 9));
}

TEST_F(GameManagerTest, PlayTimeAddsUpOverRunsUntilTheProfileIsDeleted) {
    RunSeconds(3);
    Quit();
    Boot();
    RunSeconds(2);
    EXPECT_EQ(Hub().TotalPlayTime(), 5);
    Player().DeleteData(true);
    RunSeconds(1.5);
    // Whole seconds are counted, so 1.5 seconds after the deletion read as 1.
    EXPECT_EQ(Hub().TotalPlayTime(), 1);
}

TEST_F(GameManagerTest, QuittingWhileHiddenKeepsTheAbsence) {
    RunSeconds(3);
    runtime->SetFocus(false);
    // A single frame of two hours passes while the game is hidden. Quitting afterwards must not
    // stamp a new time of losing focus, or the absence would shrink to nothing.
    runtime->RunFrame(7200);
    runtime->Quit();
    EXPECT_EQ(TimeData::Instance()->GetSecondsSinceFocusLost(), 7200);
}

TEST_F(GameManagerTest, ANewPlayersMilestonesAreStillThereAtTheSecondStart) {
    Statistics().SetHighestTierReached(30);
    Quit();
    Boot();
    EXPECT_TRUE(Player().AnyMetagoalRewardClaimable());

    RestartAsSaveOf("");
    EXPECT_TRUE(Player().AnyMetagoalRewardClaimable());
    RestartAsSaveOf("1.7.2");
    EXPECT_TRUE(Player().AnyMetagoalRewardClaimable());
    // The order matters: a save of 1.7.1 loses its claimable rewards for good, so it has to come
    // after the versions that must keep them.
    RestartAsSaveOf("1.7.1");
    EXPECT_FALSE(Player().AnyMetagoalRewardClaimable());
}

TEST_F(GameManagerTest, TheMilestoneMigrationGrantsUnlocksAndNothingElse) {
    const auto reached = PetsList::Instance()->GetPetData(2);
    const auto ahead = PetsList::Instance()->GetPetData(3);
    auto& milestones = DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas;
    // Replaces the design's milestones by two, one below the highest tier of 12 and one above. The
    // unlock of the first stands among its secondary rewards, so both lists have to be searched.
    milestones.assign(2, {});
    milestones[0].tier = 10;
    milestones[0].rewards = {{MetaRewardType::HardCurrency, 50}};
    milestones[0].secondaryRewards = {{MetaRewardType::UnlockPet, reached, 1}};
    milestones[1].tier = 13;
    milestones[1].rewards = {{MetaRewardType::UnlockPet, ahead, 1}};
    Statistics().SetHighestTierReached(12);
    const int diamonds = Player().Diamonds();

    GameManager::UpdateToMetagoal2022();
    EXPECT_TRUE(reached->IsUnlocked());
    EXPECT_FALSE(ahead->IsUnlocked());
    EXPECT_EQ(Player().Diamonds(), diamonds);
    // The claimed tier is that of the last milestone reached, not the player's tier of 12.
    EXPECT_EQ(Player().HighestMetagoalRewardTierClaimed(), 10);
}

TEST_F(GameManagerTest, AVeryOldSaveLosesItsSpareEggsOnce) {
    // Fetched anew on each use, because the restarts lie between the uses.
    const auto pet = [] { return PetsList::Instance()->GetPetData(0); };
    pet()->Unlock();
    pet()->SetLevel(13);
    pet()->SetEggCount(10);
    RestartAsSaveOf("0.3.9");
    EXPECT_EQ(pet()->EggCount(), 4);
    Quit();
    Boot();
    EXPECT_EQ(pet()->EggCount(), 4);
}

TEST_F(GameManagerTest, PetsAreRelevelledWhenThePricesHaveChanged) {
    const PetsList& roster = *PetsList::Instance();
    PetData& pet = *roster.GetPetData(0);
    pet.Unlock();
    pet.SetLevel(2);
    const int twoLevels = roster.GetEggPriceToLevelUpFromLevel(pet, 1) + roster.GetEggPriceToLevelUpFromLevel(pet, 2);
    // The saved table has one price, so that is what level 2 cost: the present price of two levels
    // plus one egg. Spent again from level 1, it buys level 3 and leaves one egg.
    Player().SetSavedSerializedEggPricesToLevelUpPets(fmt::format(R"({{"commonPrices":[{}]}})", twoLevels + 1));

    // The second pass must change nothing, so the first has to store the present prices as the
    // ones now in force.
    for (int start = 0; start < 2; ++start) {
        GameManager::UpdatePetLevelsIfEggPricesHaveChanged();
        EXPECT_EQ(pet.Level(), 3);
        EXPECT_EQ(pet.EggCount(), 1);
    }
    EXPECT_EQ(roster.GetPetData(1)->Level(), 0);
}

TEST_F(GameManagerTest, TheThunderTrailGivesWayToPopups) {
    TouchTrail& trail = *Engine::Scene::FindFirst<TouchTrail>();
    const auto thunder = trail.Owner().Find("thunderTrailGroup");
    trail.OnPowerUpInUse(PowerUpID::Meteor);
    EXPECT_FALSE(thunder->IsActive());
    trail.OnPowerUpInUse(PowerUpID::ThunderSwipe);
    EXPECT_TRUE(thunder->IsActive());
    PopupManager::Instance()->OpenPopup<Popup_QuitAppConfirmation>();
    EXPECT_FALSE(thunder->IsActive());
    PopupManager::Instance()->CloseAllPopups();
    // Closing takes a moment, and the trail returns only after it because the power-up is still in
    // use.
    RunSeconds(0.5);
    EXPECT_TRUE(thunder->IsActive());
    trail.OnPowerUpEndUse(PowerUpID::ThunderSwipe);
    EXPECT_FALSE(thunder->IsActive());
}

TEST(PetRelevellingTest, SpendsTheInvestedEggsAtTheNewPrices) {
    // The price at index n leads from level n to n + 1, and the last price repeats beyond the
    // table. Level 3 cost 3 + 6 eggs, and with the spare one there are 10 to spend. At 2 and 4
    // they reach level 3 with 4 left; at 1, 2, 3 and 3 again, level 5 with 1 left. A table that is
    // empty or ends in 0 gives no result, since a repeated price of 0 would buy levels without
    // end.
    const std::pair<std::vector<int>, std::optional<PetProgress>> cases[] = {
        {{0, 2, 4, 8}, PetProgress{3, 4}},
        {{0, 1, 2, 3}, PetProgress{5, 1}},
        {{11}, PetProgress{1, 10}},
        {{0, 2, 0}, std::nullopt},
        {{0}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [prices, expected] : cases)
        EXPECT_EQ(Relevel({3, 1}, std::vector{0, 3, 6, 9}, prices), expected) << testing::PrintToString(prices);
}

struct CountingSystem : GameplaySystem {
    void Initialize() override {}
    void UpdateSystem(float) override { ++steps; }
    int steps = 0;
};

// Derives from CountingSystem so that a lookup of that type could wrongly find it.
struct BrokenSystem : CountingSystem {
    void Initialize() override { throw std::runtime_error("cannot start"); }
    void UpdateSystem(float) override { throw std::runtime_error("cannot step"); }
};

using GameplaySystemsTest = Testing::EngineTest;

TEST_F(GameplaySystemsTest, ABrokenSystemStopsNoOther) {
    auto& manager = Spawn<GameplaySystemsManager>();
    auto& sound = Spawn<CountingSystem>();
    // The broken system comes first, so an exception that escaped it would keep the sound system
    // from being initialized and stepped.
    manager.gameplaySystems = {Spawn<BrokenSystem>(), sound};
    for (const char* error : {"not initializedyet", "cannot start", "cannot step"})
        Testing::ExpectError(error);
    RunFrames();
    EXPECT_FALSE(manager.GetSystem<CountingSystem>());

    manager.Initialize();
    RunFrames(2);
    // Exactly 2: the frame before Initialize did not step the system.
    EXPECT_EQ(sound.steps, 2);
    EXPECT_EQ(manager.GetSystem<CountingSystem>().Get(), &sound);
    EXPECT_FALSE(manager.GetSystem<BrokenSystem>());
    // Lookup goes by the exact type: the base class finds nothing, and the broken system did not
    // answer for CountingSystem although it is one.
    EXPECT_FALSE(manager.GetSystem<GameplaySystem>());
}

}  // namespace
}  // namespace Game
