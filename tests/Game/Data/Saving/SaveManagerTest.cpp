/*
 * Drives the save manager and the data singletons through whole cycles of saving, starting again
 * and loading. Values are changed through the singletons, written by a background worker or at
 * once, and read back after Boot or Reload. File faults are injected on the way to see which state
 * survives. Beside the loaded values, the tests watch whether the cheater check flags a save,
 * since a file and its checksum in the preferences have to stay in step through failures.
 */
#include "Base/Nrbf.h"
#include "Engine/Application.h"
#include "Engine/Background.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SavesTest.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/OverlayText.h"
#include "QZR/Localization/Localization.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Base/FileFault.h"

namespace Game {
namespace {

namespace Files = Base::Files;
using Lasting = Testing::FileFault::Lasting;
using testing::ElementsAre;

// The base constructor has already booted the game once, so a test body starts with loaded data
// and a live manager.
class SaveManagerTest : public SavesTest {
protected:
    // Writes through both paths: SaveAll first queues the save and then calls SaveImmediate, so no
    // wait for the background is needed.
    static void SaveTier(int tier) {
        World().SetTierCount(tier);
        SaveAll();
    }

    // Leaves the number in each of the five singletons.
    static void Mark(int number) {
        App().RefreshCurrentAppVersion(std::to_string(number));
        PlayerData::Instance()->SetDiamonds(number);
        StatisticsData::Instance()->SetBlocksHit(number);
        World().SetTierCount(number);
        // The number is stored as days after a default DateTime, and Marks subtracts the same
        // default: Mark(3) reads back as 3.
        Timers().SetLastPurchaseTime(Base::DateTime().AddDays(number));
    }

    // Returns the numbers in the order in which Mark sets them. The position in the list is what a
    // failing assertion prints as the file.
    static std::vector<int> Marks() {
        return {std::stoi(App().Version()), PlayerData::Instance()->Diamonds(), StatisticsData::Instance()->BlocksHit(),
                World().TierCount(), static_cast<int>((Timers().LastPurchaseTime() - Base::DateTime()).TotalDays())};
    }

    // Much quicker than Boot, for the tests that start again for every file operation.
    void Reload() {
        const Testing::FileFault none(Testing::FileFault::kNever);
        Saves().Owner().Destroy();
        RunFrames();
        // The process goes on, so the singletons would still hold the numbers from before. Zeroing
        // them first means that a number seen after the load came from the disk.
        Mark(0);
        Spawn<SaveManager>().LoadlocalData();
    }

    // As a running game has: the fault fails reads too, which a full disk would not.
    static void LoadTexts() { QZR::Localization::Localize("saves_disk_full"); }

    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> contents;
        // The prefix also takes in whatever number follows it. The contents come in the order in
        // which the folder is listed.
        for (const Files::Path& file : Files::ListFiles(dataFolder.Path())) {
            if (file.filename().string().starts_with("worldData.dat.damaged"))
                contents.push_back(Files::Read(file));
        }
        return contents;
    }
};

TEST_F(SaveManagerTest, ASaveIsASnapshotThatReachesTheDiskInTheBackground) {
    World().SetTierCount(12);
    World().SaveData();
    // Changed after the save was asked for but before the write is known to be done. The file must
    // hold 12, the value at the time of the call, and not 13.
    World().SetTierCount(13);
    Engine::Background::WaitUntilIdle();
    // The checksum is looked up in the preferences only after the write has ended and some frames
    // have run.
    RunFrames();

    EXPECT_EQ(Engine::Preferences::GetString("WorldDataHashcode"),
              EncryptExtension::GetMD5HashFromFile(dataFolder / "worldData.dat"));
    EXPECT_EQ(World().GetDictionaryData()->At("tierCount"), 12);
}

// Lets the first, second, third and each later file operation of a save fail in turn, until a save
// goes through without meeting the fault.
TEST_F(SaveManagerTest, WhicheverOperationFailsTheOldOrTheNewStateLoads) {
    Testing::ExpectError("No space left on device");
    int round = 1;
    Mark(round);
    SaveAll();
    // A single failure lets the operations after it succeed, while a lasting one also fails any
    // attempt to recover. Both may leave different files behind.
    for (const Lasting lasting : {Lasting::Once, Lasting::FromThenOn}) {
        bool struck = true;
        for (int index = 0; struck; ++index) {
            // Read back instead of taken as the last round's number, because a struck round may
            // have saved some files and not others, for instance 3 in one and 2 in the next.
            const std::vector<int> old = Marks();
            Mark(++round);
            {
                const Testing::FileFault fault(index, lasting);
                SaveAll();
                // False once the index lies beyond the last operation of the save, which ends the
                // loop after this round's checks.
                struck = fault.Struck();
            }
            // The fault has gone out of scope by now, so the load itself meets a working disk.
            Reload();
            // With old numbers of 2 in round 3, a struck save may give 2 or 3 for each file, but a
            // save that was not struck must give 3. Files are judged one by one since each has its
            // own fate.
            for (size_t file = 0; file < old.size(); ++file)
                ASSERT_THAT(Marks()[file], testing::AnyOf(struck ? old[file] : round, round)) << index << " " << file;
            // An interrupted save may leave a file and its stored checksum from different moments,
            // and this must not be taken for an edit by the player.
            Saves().CheckCheaters();
            ASSERT_FALSE(App().fileChangerFlagged) << index;
        }
    }
}

TEST_F(SaveManagerTest, AFullDiskKeepsTheOldSaveAndItsChecksum) {
    SaveTier(5);
    LoadTexts();
    {
        // Index 0 with a lasting fault fails the very first operation and those after it, so
        // nothing of tier 6 gets to the disk.
        const Testing::FileFault fault(0, Lasting::FromThenOn);
        Testing::ExpectError("The disk is full");
        SaveTier(6);
    }
    Boot();
    EXPECT_EQ(World().TierCount(), 5);
    // No flag means that the checksum still belongs to the file with tier 5.
    EXPECT_FALSE(App().fileChangerFlagged);
}

// Every save fails while the disk is full, in the background and at once alike; the player and the log hear of it
// when it begins and when it ends.
TEST_F(SaveManagerTest, AFullDiskIsSaidOnceWhileItLastsAndOnceWhenThereIsRoomAgain) {
    Build(R"(<Canvas><Toast/></Canvas>)");
    const Engine::Ref<Engine::Label> toast =
        Engine::Scene::FindFirst<OverlayText>()->Owner().GetInChildren<Engine::Label>();
    const auto said = [](Base::Log::Level level, std::string_view text) {
        return std::ranges::count_if(Testing::Logged(level),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // Leaves out SaveImmediate, unlike SaveTier, so the outcome of the write comes from the worker
    // and reaches the toast while the frames run.
    const auto saveInTheBackground = [this](int tier) {
        World().SetTierCount(tier);
        Saves().SaveLocalData();
        Engine::Background::WaitUntilIdle();
        RunFrames();
    };
    SaveTier(5);
    LoadTexts();
    Testing::ExpectError("The disk is full: progress cannot be saved until there is room");
    // Counted beforehand so that only errors logged during the full disk are compared below.
    const size_t errorsBefore = Testing::Logged(Base::Log::Level::Error).size();
    {
        const Testing::FileFault fault(0, Lasting::FromThenOn);
        saveInTheBackground(6);
        EXPECT_EQ(toast->PlainText(), QZR::Localization::Localize("saves_disk_full"));
        // Emptied so that a repeated message would show: the text stays empty through the failures
        // of tiers 7, 8 and 9 only if nothing is said again.
        toast->SetText("");
        saveInTheBackground(7);
        SaveTier(8);
        saveInTheBackground(9);
        EXPECT_EQ(toast->PlainText(), "");
    }
    // Four tiers failed to save, 6 to 9, one of them by both paths, and together they add a single
    // error line.
    EXPECT_EQ(Testing::Logged(Base::Log::Level::Error).size(), errorsBefore + 1);

    saveInTheBackground(10);
    EXPECT_EQ(toast->PlainText(), QZR::Localization::Localize("saves_disk_room"));
    toast->SetText("");
    // A second success after the recovery has to stay silent as well, hence the empty toast and
    // the one line in the log.
    SaveTier(11);
    EXPECT_EQ(toast->PlainText(), "");
    EXPECT_EQ(said(Base::Log::Level::Info, "There is room on the disk again"), 1);
    Boot();
    EXPECT_EQ(World().TierCount(), 11);
    EXPECT_FALSE(App().fileChangerFlagged);
}

// A nearly full disk takes the small files and not the player's progress: the progress cannot be saved until it is.
TEST_F(SaveManagerTest, ADiskWithRoomForTheSmallFilesOnlyIsFullUntilTheProgressIsSavedAgain) {
    Build(R"(<Canvas><Toast/></Canvas>)");
    const Engine::Ref<Engine::Label> toast =
        Engine::Scene::FindFirst<OverlayText>()->Owner().GetInChildren<Engine::Label>();
    // Saves the file of one data object only, which lets the test choose whose write succeeds.
    const auto writeInTheBackground = [this](IBaseData& data) {
        data.SaveData();
        Engine::Background::WaitUntilIdle();
        RunFrames();
    };
    SaveTier(5);
    LoadTexts();
    Testing::ExpectError("The disk is full");
    // The hook's result is the error the operation fails with, and 0 lets it pass. Matching the
    // start of the name also covers files that add a suffix to it.
    Files::SetFaultHook([](Files::Operation operation, const Files::Path& path) {
        return operation == Files::Operation::Write && path.filename().string().starts_with("playerData.dat") ? ENOSPC
                                                                                                              : 0;
    });
    PlayerData::Instance()->SetDiamonds(77);
    Saves().SaveLocalData();  // the player's file among the others, and not the last
    Engine::Background::WaitUntilIdle();
    RunFrames();
    EXPECT_EQ(toast->PlainText(), QZR::Localization::Localize("saves_disk_full"));
    toast->SetText("");
    // This write succeeds, but it must not count as the end of the full disk while the diamonds
    // are still waiting to be saved.
    writeInTheBackground(Timers());
    EXPECT_EQ(toast->PlainText(), "") << "the progress is still unsaved";

    Files::SetFaultHook(nullptr);
    // The file that failed is now written, and only this brings the message that there is room.
    writeInTheBackground(*PlayerData::Instance());
    EXPECT_EQ(toast->PlainText(), QZR::Localization::Localize("saves_disk_room"));
    Boot();
    EXPECT_EQ(PlayerData::Instance()->Diamonds(), 77);
}

TEST_F(SaveManagerTest, ASaveWhoseChecksumCannotBeStoredIsNeverFlagged) {
    SaveTier(5);
    // Only the temporary files of the preferences fail. The save files are written as usual, so
    // the new save stands beside a checksum that could not be stored.
    const auto fillPreferences = [](Files::Operation, const Files::Path& path) {
        const std::string name = path.filename().string();
        return name.starts_with("preferences.json") && name.ends_with(".tmp") ? ENOSPC : 0;
    };
    Files::SetFaultHook(fillPreferences);
    SaveTier(6);
    SaveTier(6);
    EXPECT_EQ(
        std::ranges::count_if(Testing::Logged(Base::Log::Level::Warning),
                              [](const std::string& line) { return line.starts_with("Cannot save the preferences"); }),
        1)
        << "a full disk lasts";
    // The marker outlives a save whose checksum was not stored. With it in place, the next start
    // loads tier 6 and does not flag the mismatch.
    EXPECT_TRUE(Files::Exists(dataFolder / "saving"));
    Boot();
    EXPECT_EQ(World().TierCount(), 6);
    EXPECT_FALSE(App().fileChangerFlagged);

    // Once there is room again, the next save commits file and checksum, and an edit shows again.
    Files::SetFaultHook(nullptr);
    SaveTier(7);
    EXPECT_FALSE(Files::Exists(dataFolder / "saving"));
    Boot();
    EXPECT_EQ(World().TierCount(), 7);
    EXPECT_FALSE(App().fileChangerFlagged);
    // Replaces the file without touching the stored checksum, as an edit from outside would. The
    // marker is gone, so this time the difference counts.
    WriteSave(World(), {{"tierCount", 500}});
    Boot();
    EXPECT_TRUE(App().fileChangerFlagged);
}

TEST_F(SaveManagerTest, QuittingBeforeTheLoadSpoilsNothingButWritesWhatIsQueued) {
    SaveTier(5);
    StartWithoutLoading();
    // The singletons have not been loaded yet, so a save now would put starting values over tier
    // 5. It must leave the file as it is.
    World().SaveData();
    // An explicitly queued file does not depend on the load, and quitting has to write it before
    // the process ends.
    Saves().AddFileToWrite({}, dataFolder / "queued.dat");
    runtime->Quit();
    EXPECT_TRUE(Files::Exists(dataFolder / "queued.dat"));

    Boot();
    EXPECT_EQ(World().TierCount(), 5);
}

TEST_F(SaveManagerTest, ADamagedSaveIsKeptAsideUnderANewNumberEachTimeAndItsGenerationLoads) {
    std::vector<std::string> damaged;
    Testing::ExpectError("The save is damaged");
    for (const int tier : {5, 6}) {
        SaveTier(tier);
        // Cutting the text short and adding a false ending gives a file that is there but cannot
        // be decoded. Each copy is remembered, as both must turn up again later.
        damaged.push_back(Files::Read(World().SavePath()).substr(0, 300) + "==");
        Files::WriteAtomically(World().SavePath(), damaged.back());
        Boot();
        EXPECT_EQ(World().TierCount(), tier);
        EXPECT_FALSE(App().fileChangerFlagged);
        // Loading from the generation also repairs the main file, so the two are equal again.
        EXPECT_EQ(Files::Read(World().SavePath()), Files::Read(Files::GenerationOf(World().SavePath())));
    }
    // The second damaged file must not overwrite the first one set aside.
    EXPECT_THAT(DamagedCopies(), ElementsAre(damaged[0], damaged[1]));
    // A generation stood in for the damaged file, so the save does not count as damaged.
    EXPECT_FALSE(Saves().IsLocalSaveDamaged());
}

TEST_F(SaveManagerTest, AProfileThatHoldsNoDictionaryStartsAsANewOne) {
    using namespace EncryptExtension;
    // Taken before the bad file is written, as the measure of what a new profile holds.
    const SaveDictionary newProfile = PlayerData::Instance()->GetDictionaryToSerialize();
    // Properly compressed and encrypted, so decoding succeeds and the trouble shows only when the
    // content turns out to be text and not a dictionary.
    Files::WriteAtomically(dataFolder / "playerData.dat", Encrypt(Compress(Compress(Base::Nrbf::WriteText("text")))));

    Testing::ExpectError("The save is damaged");
    Boot();
    for (const auto& [key, value] : PlayerData::Instance()->GetDictionaryToSerialize())
        EXPECT_EQ(value.ToString(), newProfile.At(key).ToString()) << key;
    EXPECT_TRUE(Saves().IsLocalSaveDamaged());
}

TEST_F(SaveManagerTest, ASaveThatCouldNotBeReadIsNeitherReplacedNorFlagged) {
    SaveTier(5);
    Testing::ExpectError("Cannot load the save");
    Testing::ExpectError("Cannot check the save: GetMD5HashFromFile() fail,error:");
    // An unreadable file is not a damaged one: its content may be fine, so it must not be given
    // up. The exact name leaves other files of the folder alone.
    Files::SetFaultHook(
        [](Files::Operation, const Files::Path& path) { return path.filename() == "worldData.dat" ? EIO : 0; });
    Boot();
    Files::SetFaultHook(nullptr);
    // The disk works again, but this run never saw the real save. Writing tier 1 would destroy it,
    // so the save must be held back until a start has read the file.
    SaveTier(1);

    Boot();
    EXPECT_EQ(World().TierCount(), 5);
    EXPECT_FALSE(App().fileChangerFlagged);
}

TEST_F(SaveManagerTest, ALegacySaveLoadsEvenFromALoneGeneration) {
    // Plain lines of key and value, present only as the generation. The unknown key is passed
    // over, and the unreadable worldCount ends up as 1.
    Files::WriteAtomically(dataFolder / "worldData.datcopy", "other=1\r\ntierCount=37\r\nworldCount=x\r\n");
    Boot();
    EXPECT_EQ(World().TierCount(), 37);
    EXPECT_EQ(World().WorldCount(), 1);
    EXPECT_EQ(Files::Read(dataFolder / "worldData.dat"), Files::Read(dataFolder / "worldData.datcopy"));
    // A main file that is merely missing is restored from its generation, with nothing set aside
    // as damaged.
    EXPECT_THAT(DamagedCopies(), ElementsAre());
}

TEST_F(SaveManagerTest, AnEditedSaveLoadsAndIsFlaggedForGood) {
    SaveTier(5);
    // Emptying the timers' file also breaks with its last saved content, but that file takes no
    // part in the check.
    WriteSave(Timers(), {});
    Boot();
    EXPECT_FALSE(App().cheaterFlagged) << "the timers are never checked";

    WriteSave(World(), {{"tierCount", 500}});
    Boot();
    // An edited save is still played as it is, with tier 500. The edit only has the flags as its
    // consequence.
    EXPECT_EQ(World().TierCount(), 500);
    EXPECT_TRUE(App().cheaterFlagged && App().fileChangerFlagged);

    SaveAll();
    // The flags are kept in two places. With the preferences gone they must come back from the
    // save, and below, with the app's save deleted, from the preferences.
    Engine::Preferences::DeleteAll();
    Boot();
    EXPECT_TRUE(App().cheaterFlagged && App().fileChangerFlagged) << "from the save";

    Saves().SaveImmediate();
    Files::Delete(App().SavePath());
    Boot();
    EXPECT_TRUE(App().cheaterFlagged && App().fileChangerFlagged) << "from the preferences";
}

TEST_F(SaveManagerTest, DeletingLeavesANewGameThatDoesNotPassForTheOld) {
    SaveTier(5);
    SaveTier(6);
    // Lets the clock move on, so that the first save time of the new game is measurably later than
    // the old one.
    RunSeconds(2);
    const Base::DateTime firstSaveTime = App().firstSaveTime;
    // Queued just before the deletion: were it still written afterwards, the old tier 6 would be
    // back at the next start.
    Saves().AddFileToWrite(World().GetDictionaryToSerialize(), World().SavePath());
    Saves().DeleteLocalData();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());

    Boot();
    EXPECT_EQ(World().TierCount(), 1);
    EXPECT_EQ(App().saveVersion, 1);
    EXPECT_GT(App().firstSaveTime, firstSaveTime);
    EXPECT_FALSE(App().fileChangerFlagged);
}

TEST_F(SaveManagerTest, ASlotSurvivesTheQuitAndTheOwnGameComesBack) {
    World().SetTierCount(5);
    Saves().SaveLocalData();
    // The name is trimmed and put in lower case, so this slot is listed as "my save" and is found
    // again as "MY SAVE".
    Saves().SaveAs("  My Save ");
    // Only in memory when the slot is loaded. LoadLocalSave has to keep it with the own game, as
    // tier 9 is expected back at the end.
    World().SetTierCount(9);
    Saves().LoadLocalSave("MY SAVE");
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_THAT(SaveManager::GetLocalSavesList(), ElementsAre("my save"));
    // Saves still arrive between the request to quit and the end. They must not put tier 9 over
    // the slot's files, which hold 5.
    SaveAll();

    Boot();
    EXPECT_EQ(World().TierCount(), 5);
    EXPECT_EQ(Saves().CurrentSaveName(), "my save");
    EXPECT_TRUE(Saves().LocalSaveJustLoaded());
    EXPECT_FALSE(App().fileChangerFlagged);
    // The note that a slot was just loaded survives the start and stays until it is marked as
    // handled.
    Saves().SetLocalSaveJustLoadedHandled();
    EXPECT_FALSE(Saves().LocalSaveJustLoaded());

    Saves().LoadDefaultSave();
    Boot();
    EXPECT_EQ(World().TierCount(), 9);
    EXPECT_TRUE(Saves().IsDefaultSave());
}

TEST_F(SaveManagerTest, ABadSlotNameCopiesNothing) {
    SaveAll();
    Testing::ExpectError("cannot be the name of a save slot");
    // A name that is blank once trimmed, the parent folder, and two that contain path separators.
    // Each is refused for saving and loading alike, so no folder appears.
    for (const char* name : {" ", "..", "../x", "a\\b"}) {
        Saves().SaveAs(name);
        Saves().LoadLocalSave(name);
    }
    EXPECT_THAT(Files::ListFolders(dataFolder.Path()), ElementsAre());

    // The name is valid but there is no such slot. The own game has been put in its default folder
    // by then, yet no quit is requested.
    Saves().LoadLocalSave("missing");
    EXPECT_TRUE(Files::Exists(dataFolder / "SAVES/default_save/worldData.dat"));
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

TEST_F(SaveManagerTest, ASlotThatFailsToLoadNeverMixesTwoGames) {
    // Puts a known game with one number everywhere under the name "another", with no fault in its
    // way, so each round starts from the same state.
    const auto play = [](int number) {
        const Testing::FileFault none(Testing::FileFault::kNever);
        Mark(number);
        SaveAll();
        Saves().SetCurrentSaveName("another");
    };
    play(5);
    Saves().SaveAs("slot");

    Testing::ExpectError("No space left on device");
    bool struck = true;
    for (int index = 0; struck; ++index) {
        play(9);
        int expected = 5;
        {
            const Testing::FileFault fault(index);
            // A load that reports failure must leave the own game, 9, and one that returns
            // normally must give the slot, 5, even if a fault struck on the way.
            if (!Base::Log::Guarded("Loading the slot", [] { Saves().LoadLocalSave("slot"); }))
                expected = 9;
            struck = fault.Struck();
        }
        Reload();
        // All five numbers have to agree: a mixture such as 5 in one file and 9 in another would
        // be two games in one.
        ASSERT_THAT(Marks(), testing::Each(expected)) << index;
        ASSERT_EQ(Saves().CurrentSaveName(), expected == 5 ? "slot" : "another") << index;
    }
}

TEST_F(SaveManagerTest, TheOwnGameComesBackAfterACrashWhileASlotIsMovedIn) {
    SaveTier(5);
    Saves().SaveAs("slot");
    SaveTier(9);

    // What a crash would leave: the folder as it is just before the last file is moved in.
    const Testing::TemporaryFolder crashed;
    constexpr auto kAll = std::filesystem::copy_options::recursive;
    // Copies the folder at the moment when the last incoming file is about to take its place.
    // Returning 0 lets the load itself carry on undisturbed.
    Files::SetFaultHook([&](Files::Operation operation, const Files::Path& path) {
        if (operation == Files::Operation::Rename && path == dataFolder / "worldData.dat" &&
            Files::Exists(path.string() + ".incoming"))
            std::filesystem::copy(dataFolder.Path(), crashed.Path(), kAll);
        return 0;
    });
    Saves().LoadLocalSave("slot");
    Files::SetFaultHook(nullptr);
    // Puts the half-moved state over the finished one, so the next start finds the files as they
    // were at the interruption.
    std::filesystem::copy(crashed.Path(), dataFolder.Path(), kAll | std::filesystem::copy_options::overwrite_existing);

    Boot();
    // The start completes the move into the slot, and the own game with tier 9 is still there to
    // return to.
    EXPECT_FALSE(Saves().IsDefaultSave());
    Saves().LoadDefaultSave();
    Boot();
    EXPECT_EQ(World().TierCount(), 9);
}

}  // namespace
}  // namespace Game
