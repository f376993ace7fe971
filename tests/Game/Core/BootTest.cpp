/*
 * Starts and quits the whole program against one data folder and checks what survives: saves,
 * preferences, the quality setting and the order of the boot steps. A typical case calls Boot,
 * changes the shared data objects, calls Quit so that the changes reach the disk, then boots again
 * and reads them back. Launch begins a start without waiting for its end, so a case can look at
 * the frames in between or break off there. The connectivity cases run without the game, on a fake
 * transport whose requests they answer by hand.
 */
#include "Base/Files.h"
#include "Engine/Application.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Label.h"
#include "Game/Core/Boot/SplashScreen.h"
#include "Game/Core/Boot/Tips.h"
#include "Game/Core/InternetCheckerManager.h"
#include "Game/Core/ProgramTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"
#include "Game/World/WorldManager.h"
#include "QZR/Localization/Localization.h"
#include "Support/Base/ExpectedLog.h"

#include <fstream>
#include <mutex>
#include <set>

namespace Game {
namespace {

namespace Files = Base::Files;
namespace Http = Services::Http;
namespace Preferences = Engine::Preferences;

using BootTest = ProgramTest;

TEST_F(BootTest, WithoutAppDataNothingOfAnEarlierGameIsLeft) {
    Boot();
    Player().SetGold(500);
    Preferences::SetInt("quality", 0);
    Quit();
    Files::DeleteWithGeneration(dataFolder / "appData.dat");

    // The player save with its 500 gold is still in the folder, so the start itself has to discard
    // it. The preference is looked up while the agreement is showing, which pins the wipe to a
    // point before the player answers.
    Launch();
    RunUntil([] { return static_cast<bool>(Agreement()); });
    EXPECT_FALSE(Preferences::HasKey("quality"));
    Quit();
    Boot();
    EXPECT_EQ(Player().Gold(), 0);
}

TEST_F(BootTest, TheStepsComeInTheirOrder) {
    Boot();
    const std::vector<std::string> log = Testing::Logged(Base::Log::Level::Info);
    // Gives the index of the first log entry that contains the text. A missing entry yields
    // log.size(), which could still pass a less-than check as the right-hand side, so the lookup
    // reports its own failure. It has to be EXPECT, because ASSERT cannot be used in a lambda that
    // returns a value.
    const auto at = [&log](std::string_view text) {
        const auto line = std::ranges::find_if(
            log, [text](const std::string& entry) { return entry.find(text) != std::string::npos; });
        EXPECT_NE(line, log.end()) << text;
        return line - log.begin();
    };
    // The brackets are part of the searched text, so step 1 cannot match the entry of step 12.
    const auto step = [&at](int number) { return at(fmt::format("Debug step ({}) called", number)); };
    int previous = 0;
    // Each number is compared with the one before it, starting from step 0. The numbers 10, 11 and
    // 21 are not expected in the log.
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23}) {
        EXPECT_LT(step(previous), step(number)) << number;
        previous = number;
    }
    EXPECT_LT(step(12), at("RestartAnalytics called"));
    EXPECT_LT(at("RestartAnalytics called"), at("Waiting to check connection status"));
    EXPECT_LT(step(23), at("GameData Variant"));
}

TEST_F(BootTest, AgreeingAgainKeepsWhatAppDataHeld) {
    Boot();
    App().firstSaveTime = Base::DateTime(2020, 5, 6);
    App().saveVersion = 700;
    App().SaveData();
    // Without this key the agreement is due again although appData.dat exists. That must not be
    // treated like the missing file in the first test: the first save time stays and the save
    // version counts on from 700.
    Preferences::DeleteKey("EULA_ACCEPTED");
    Quit();

    Boot();
    EXPECT_EQ(Preferences::GetInt("EULA_ACCEPTED"), 1);
    EXPECT_EQ(App().firstSaveTime, Base::DateTime(2020, 5, 6));
    EXPECT_GT(App().saveVersion, 700);
    EXPECT_FALSE(App().fileChangerFlagged);
}

TEST_F(BootTest, ClosingInAnyFrameOfTheBootLosesNothing) {
    Boot();
    Player().SetGold(500);
    WorldData::Instance()->SetTierCount(7);
    RunSeconds(3);
    Quit();

    // Each round breaks off the boot one frame later than the round before, beginning with zero
    // frames, and works on whatever the earlier rounds left on disk, so small losses would add up.
    // The loop ends at the first run that gets through the boot, and leaves it running for the
    // checks below.
    for (int frames = 0;; ++frames) {
        Launch();
        RunFrames(frames);
        if (Hub().GameInitialized())
            break;
        Quit();
    }
    EXPECT_EQ(Player().Gold(), 500);
    EXPECT_EQ(WorldData::Instance()->TierCount(), 7);
    EXPECT_GE(Hub().StartPlayTime(), 3);
    EXPECT_GE(TimeData::Instance()->FocusLostDateTime(), Base::DateTime(2027, 1, 4, 9, 0, 3));
    EXPECT_FALSE(App().fileChangerFlagged);
}

TEST_F(BootTest, AGameKilledAtAnyMomentOfASaveLoadsAndIsNotTakenForEdited) {
    Boot();
    Player().SetGold(500);
    Hub().SaveImmediate();
    // The first save must be complete before the hook is set, or its own disk operations would be
    // recorded as moments of the second one.
    Engine::Background::WaitUntilIdle();

    // What a kill would have left, before each operation on the disk.
    using Folder = std::map<Files::Path, std::string>;
    // A set, so operations that leave the visible files unchanged do not add another boot to the
    // replay below.
    std::set<Folder> moments;
    // The save does work in the background, so the hook may run on another thread than the test.
    std::mutex momentsLock;
    Files::SetFaultHook([&](Files::Operation, const Files::Path&) {
        const std::scoped_lock lock(momentsLock);
        Folder folder;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            if (std::ifstream file(entry.path()); entry.path().extension() != ".tmp" && entry.is_regular_file())
                folder[entry.path()].assign(std::istreambuf_iterator(file), {});
        }
        moments.insert(std::move(folder));
        return 0;
    });
    Player().SetGold(600);
    Hub().SaveImmediate();
    Engine::Background::WaitUntilIdle();
    Files::SetFaultHook(nullptr);
    EXPECT_GE(moments.size(), 6);

    for (const Folder& folder : moments) {
        // Quitting saves the running game, so it has to come before the folder is emptied and
        // refilled, or it would overwrite the restored moment. Preferences are closed before their
        // file goes and opened again once the restored one is in place.
        Quit();
        Preferences::Close();
        Files::DeleteFolder(dataFolder.Path());
        for (const auto& [path, bytes] : folder)
            Files::WriteAtomically(path, bytes);
        Preferences::Open(dataFolder / "preferences.json");
        Boot();
        // Either the old or the new save is acceptable, but no mixture and no fresh start with 0
        // gold.
        EXPECT_THAT(Player().Gold(), testing::AnyOf(500, 600));
        ASSERT_FALSE(App().fileChangerFlagged);
    }
}

TEST_F(BootTest, QuittingLeavesFiveSavesInBase64EachWithItsGeneration) {
    Boot();
    Quit();
    std::vector<std::string> names;
    for (const Files::Path& file : Files::ListFiles(dataFolder.Path())) {
        // The runs' logs stand beside the saves, since the state folder is the data folder here.
        if (file.extension() == ".log")
            continue;
        names.push_back(file.filename());
        // The copies end in .datcopy and so skip this branch; they are covered by the comparison
        // with their .dat file.
        if (file.extension() == ".dat") {
            EXPECT_THAT(Files::Read(file), testing::MatchesRegex("[A-Za-z0-9+/]+=*")) << file;
            EXPECT_EQ(Files::Read(file), Files::Read(Files::GenerationOf(file))) << file;
        }
    }
    // The list is exact: five saves and the preferences, each with a copy, make twelve names. A
    // temporary file left behind would fail here too.
    EXPECT_THAT(names, testing::UnorderedElementsAre("appData.dat", "playerData.dat", "statisticsData.dat",
                                                     "worldData.dat", "timeData.dat", "preferences.json",
                                                     "appData.datcopy", "playerData.datcopy", "statisticsData.datcopy",
                                                     "worldData.datcopy", "timeData.datcopy", "preferences.jsoncopy"));
}

TEST_F(BootTest, ACutSaveIsKeptAsideAndTheGameStarts) {
    Boot();
    WorldData::Instance()->SetTierCount(7);
    Quit();
    std::string cut = Files::Read(dataFolder / "playerData.dat");
    cut.resize(cut.size() / 2);
    // Half of the player save stands for a write that was cut short. The other saves stay whole,
    // which is why the tier count of 7 must survive.
    Files::WriteAtomically(dataFolder / "playerData.dat", cut);

    Testing::ExpectError("playerData.dat");
    Boot();
    EXPECT_EQ(WorldData::Instance()->TierCount(), 7);
    Quit();
    EXPECT_NE(Files::Read(dataFolder / "playerData.dat"), cut);
    // Looks for the cut text in the contents of the files, whatever name it was put aside under.
    EXPECT_THAT(Files::ListFiles(dataFolder.Path()), testing::Contains(testing::ResultOf(Files::Read, cut)));
}

TEST_F(BootTest, AppliesTheStoredQualityUnlessItSavesBattery) {
    Boot();
    GameManager::SetQuality(1);
    Quit();
    Boot();
    EXPECT_FLOAT_EQ(Engine::Graphics::RenderScale(), 2.0f / 3);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Engine::Graphics::HasSmoothEdges());

    GameManager::SetBatterySavingEnabled(true);
    EXPECT_FALSE(Engine::Graphics::HasSmoothEdges()) << "saving power draws the world without multisampling";
    // Quality 2 takes effect at once even while saving battery, giving scale 1. The next start
    // does not apply it: the scale is back at 2/3 and the frame rate is 30 instead of 60.
    GameManager::SetQuality(2);
    EXPECT_EQ(Engine::Graphics::RenderScale(), 1);
    Quit();
    Boot();
    EXPECT_FLOAT_EQ(Engine::Graphics::RenderScale(), 2.0f / 3);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    EXPECT_FALSE(Engine::Graphics::HasSmoothEdges());
    GameManager::SetBatterySavingEnabled(false);
    EXPECT_TRUE(Engine::Graphics::HasSmoothEdges());
}

TEST_F(BootTest, AReturningPlayerGetsADrawnTipAndAWorldThatGrowsInWithAQuarterTurn) {
    Boot();
    Quit();
    Tips& tips = *Tips::Instance();
    // With a single tip enabled the random draw has one possible result. The change is made
    // between two runs because the tip is drawn during the start.
    for (Tips::Tip& tip : tips.tips)
        tip.enabled = &tip == &tips.tips.back();
    Launch();
    RunUntil([] { return WorldManager::Instance()->State() == WorldManager::WorldState::WorldDisplayed; });
    const auto shownTip = Engine::Scene::FindFirst<SplashScreen>()->Owner().Find("tipsText")->Get<Engine::Label>();
    EXPECT_EQ(shownTip->Text(), tips.tips.back().GetTextLocalized());

    const auto group = WorldManager::Instance()->Owner().Find("worldGroup");
    const auto turn = [&] { return glm::degrees(glm::angle(group->LocalRotation())); };
    // The world has only just been displayed, so it is still small and more than 60 degrees short
    // of its final rotation. One second later the growth must have ended at exactly 1.
    EXPECT_LT(group->LocalScale().x, 0.3f);
    EXPECT_GT(turn(), 60);
    RunSeconds(1);
    EXPECT_EQ(group->LocalScale().x, 1);
    EXPECT_NEAR(turn(), 0, 0.1f);
}

TEST_F(BootTest, TipsQuoteTheDesignAndSkipTheDisabled) {
    Boot();
    Tips& tips = *Tips::Instance();
    for (Tips::Tip& tip : tips.tips) {
        EXPECT_THAT(tip.GetTextLocalized(), testing::Not(testing::HasSubstr("{")));
        tip.enabled = tip.tagValue == Tips::TagValue::MaxOfflineTime;
    }
    // One second less than nine hours is 32399 seconds, which must be quoted as 8 whole hours. The
    // ">" in the expected text keeps "18 hours" from matching.
    DesignData().GetGameParametersData()->maxOfflineTime = 9 * 3600 - 1;
    EXPECT_THAT(tips.GetRandomTip(), testing::HasSubstr(">8 hours"));

    for (Tips::Tip& tip : tips.tips)
        tip.enabled = false;
    EXPECT_EQ(tips.GetRandomTip(), "");
    EXPECT_EQ(tips.GetDefaultTip(), QZR::Localization::Localize("tip_swipe"));
}

class ConnectivityTest : public Testing::EngineTest {
protected:
    ConnectivityTest() {
        // Completions are stored instead of called, so a probe stays open until Answer is used.
        // The transport has to be in place before Initialize, which sends the first probe.
        Http::SetTransport([this](const auto&, auto done) { probes.push_back(std::move(done)); });
        InternetCheckerManager::onRefreshConnectionStatus.Add(&listener,
                                                              [this](bool failed) { failures.push_back(failed); });
        checker = Spawn<InternetCheckerManager>();
        checker->Initialize();
    }

    // Needs at least one probe sent. It answers the latest one and runs the frames in which the
    // checker handles the answer.
    void Answer(const Http::Response& response) {
        probes.back()(response);
        RunFrames();
    }

    Base::Ref<InternetCheckerManager> checker;
    std::vector<Http::Completion> probes;
    std::vector<bool> failures;
    Base::Object listener;
};

TEST_F(ConnectivityTest, ProbesOneAtATimeAndKeepsTheLastGoodDate) {
    // Thirty seconds without an answer must not send a second probe. The next one is due 20
    // seconds after the answer, not after the request: 19.9 seconds are too few, 20.1 enough.
    RunSeconds(30);
    EXPECT_FALSE(checker->OnlineConnectionChecked());
    Answer({.status = 200, .headers = {{"date", "Tue, 05 Mar 2024 17:04:09 GMT"}}});
    EXPECT_TRUE(checker->IsOnline());
    RunSeconds(19.9);
    ASSERT_EQ(probes.size(), 1);
    RunSeconds(0.2);
    ASSERT_EQ(probes.size(), 2);

    // A failed answer carries a date as well, but it must not replace the one from the last good
    // answer.
    Answer({.status = 503, .headers = {{"date", "Wed, 06 Mar 2024 00:00:00 GMT"}}});
    EXPECT_FALSE(checker->IsOnline());
    EXPECT_TRUE(checker->CouldRetrieveOnlineDate());
    EXPECT_EQ(checker->DateTimeOnline(), Base::DateTime(2024, 3, 5, 17, 4, 9));
    EXPECT_THAT(failures, testing::ElementsAre(false, true));
}

TEST_F(ConnectivityTest, AnAnswerWithoutADateStillEndsTheWait) {
    Answer({.status = 200, .headers = {{"date", "soon"}}});
    EXPECT_TRUE(checker->OnlineConnectionChecked());
    EXPECT_TRUE(checker->IsOnline());
    EXPECT_FALSE(checker->CouldRetrieveOnlineDate());
}

}  // namespace
}  // namespace Game
