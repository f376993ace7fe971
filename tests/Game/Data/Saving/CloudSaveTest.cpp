/*
 * Checks the cloud copy of the save, from the JSON text of a file and the rule for conflicts up to
 * whole sessions against a running service. The flow tests start a check, save or load on
 * SaveManager, let time pass with RunCloudSeconds so that requests can finish, and then compare
 * the answer, the saving state, the server's manifest and the requests that the backend counted.
 * To bend the service's behaviour they set backend->intercept, where a returned reply replaces the
 * service's own and nullopt lets the request through.
 */
#include "Game/Data/Saving/CloudSaveTest.h"

#include "Base/Hashes.h"
#include "Engine/Application.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/Cloud/CloudSaveFiles.h"
#include "Game/Data/Saving/Cloud/CloudSaveTransfers.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_LoadFromCloud.h"
#include "Server/Database.h"
#include "Support/Base/FileDamage.h"

namespace Game {
namespace {

namespace Files = Base::Files;
using Response = SaveManager::CloudSaveRequestResponse;
using State = SaveManager::PlayerCloudSaveState;

// Gives an empty reference while no such popup is showing, so tests use it as a condition.
Engine::Ref<Popup_LoadFromCloud> ConflictPopup() {
    return PopupManager::Instance()->GetVisiblePopup<Popup_LoadFromCloud>();
}

TEST(CloudSaveFilesTest, WritesCompactJsonWithEveryCharacterOutsidePrintableAsciiEscaped) {
    const SaveDictionary data{{"text", "a\"b\\c\b\f\n\r\t\x01~\x7f"},
                              {"accent", "é€😀"},
                              {"flag", true},
                              {"int", int32_t{-7}},
                              {"long", int64_t{1} << 40},
                              {"half", 0.5},
                              {"none", nullptr},
                              {"big", Base::BigInteger::Parse("123456789012345678901234567890")},
                              {"date", Base::DateTime(2027, 1, 4, 9, 30, 5)}};
    // The big integer and the date go out as quoted text. The emoji lies above U+FFFF, so it takes
    // two escapes, a surrogate pair, where é and € take one each.
    EXPECT_EQ(CloudSaveFiles::ToJson(data),
              R"({"text":"a\"b\\c\b\f\n\r\t\u0001~\u007f","accent":"\u00e9\u20ac\ud83d\ude00","flag":true,"int":-7,)"
              R"("long":1099511627776,"half":0.5,"none":null,"big":"123456789012345678901234567890",)"
              R"("date":"01/04/2027 09:30:05"})");

    const auto back = CloudSaveFiles::FromJson(CloudSaveFiles::ToJson(data));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->At("text"), data.At("text"));
    EXPECT_EQ(back->At("accent"), data.At("accent"));
    // JSON does not hold the width of an integer, so the int32_t -7 comes back as int64_t.
    EXPECT_EQ(back->At("int"), int64_t{-7});
    EXPECT_EQ(back->At("half"), 0.5);
    EXPECT_TRUE(back->At("none").IsNull());
    // "[1]" and "\"text\"" are valid JSON, but the outermost value has to be an object.
    for (const char* broken : {"", "{", "[1]", "\"text\"", "{\"a\":1"})
        EXPECT_FALSE(CloudSaveFiles::FromJson(broken)) << broken;
    // 100,000 arrays inside one another under a key ran the printing of the value into its text out of stack.
    EXPECT_FALSE(CloudSaveFiles::FromJson(R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"));
}

// What the cloud copy's writer has always given for valid text, and the replacement character for broken UTF-8, whose
// bytes used to be dropped or mangled.
TEST(CloudSaveFilesTest, WritesEachTextAsBeforeAndReplacesBrokenUtf8) {
    // The text with \0 is built with its length, 6, because a plain literal would end at the zero
    // byte. Among the broken texts, a sequence cut short gives one replacement character for its
    // two bytes, while the overlong pair gives one for each byte.
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", R"({"t":""})"},
        {"plain words, 1/2 & <b>", R"({"t":"plain words, 1/2 & <b>"})"},
        {std::string("\x1f \x7f \0.", 6), R"({"t":"\u001f \u007f \u0000."})"},
        {"\xc2\xa0 \xc3\xbf \xdf\xbf \xe0\xa0\x80 \xef\xbf\xbd", R"({"t":"\u00a0 \u00ff \u07ff \u0800 \ufffd"})"},
        {"\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf", R"({"t":"\ud800\udc00 \udbff\udfff"})"},
        {"Ünïcödé ×÷ 日本語 한국어 العربية Русский",
         R"({"t":"\u00dcn\u00efc\u00f6d\u00e9 \u00d7\u00f7 \u65e5\u672c\u8a9e )"
         R"(\ud55c\uad6d\uc5b4 \u0627\u0644\u0639\u0631\u0628\u064a\u0629 )"
         R"(\u0420\u0443\u0441\u0441\u043a\u0438\u0439"})"},
        {"cut \xe2\x82", R"({"t":"cut \ufffd"})"},
        {"lone \x80 and \xff", R"({"t":"lone \ufffd and \ufffd"})"},
        {"overlong \xc0\xaf", R"({"t":"overlong \ufffd\ufffd"})"},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(CloudSaveFiles::ToJson({{"t", text}}), json) << text;
    // Keys go through the same escaping as values.
    EXPECT_EQ(CloudSaveFiles::ToJson({{"k\xe2", 1}}), R"({"k\ufffd":1})");
}

TEST(CloudSaveFilesTest, TheConflictRuleAsksUnlessTheLocalSaveIsAsFarOnAndFromTheSameFirstSave) {
    const Base::DateTime first(2027, 1, 2, 8, 0, 0);
    const Base::DateTime now(2027, 1, 4, 9, 0, 0);
    // The second dictionary is empty but present, so these copies count as whole. The last case
    // below has none at all.
    const auto cloud = [](SaveDictionary app) { return DataInstance{std::move(app), SaveDictionary{}}; };
    struct Case {
        DataInstance cloud;
        int localVersion;
        Base::DateTime localFirst;
        bool keepsLocal;
    };
    // Local 7 against cloud 7 keeps the local save and 6 against 7 does not; 9 against 7 does not
    // either when the first saves lie a second apart, or when the cloud's time is missing or
    // unreadable. The flag needsToLoadFromServer outweighs even 9 against 1. A missing cloud
    // version does not stop a local 0 from being kept, and a cloud copy that lacks a dictionary
    // loses whatever its version: 99 against 1.
    const Case cases[] = {
        {cloud({{"saveVersion", "7"}, {"firstSaveTime", first.ToString()}}), 7, first, true},
        // The local time has ticks below the second, which the text of the cloud's lacks.
        {cloud({{"saveVersion", int64_t{7}}, {"firstSaveTime", first.ToString()}}), 7, first.AddMilliseconds(420),
         true},
        {cloud({{"saveVersion", "7"}, {"firstSaveTime", first.ToString()}}), 6, first, false},
        {cloud({{"saveVersion", "7"}, {"firstSaveTime", first.ToString()}}), 9, first.AddSeconds(1), false},
        {cloud({{"saveVersion", "1"}, {"firstSaveTime", first.ToString()}, {"needsToLoadFromServer", "True"}}), 9,
         first, false},
        {cloud({{"firstSaveTime", first.ToString()}}), 0, first, true},
        {cloud({{"saveVersion", "7"}}), 9, first, false},
        {cloud({{"saveVersion", "7"}, {"firstSaveTime", "soon"}}), 9, first, false},
        {DataInstance{SaveDictionary{{"saveVersion", "99"}}, std::nullopt}, 1, first, true},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        EXPECT_EQ(CloudSaveFiles::KeepsLocalSave(c.cloud, c.localVersion, c.localFirst, now), c.keepsLocal)
            << "case " << index;
    }
}

TEST(DataInstanceTest, IndexesOutsideTheTwoDictionariesAreIgnoredAndTheLogFormListsBoth) {
    DataInstance data;
    data.SetData(0, SaveDictionary{{"saveVersion", 3}});
    // Index 0 went into appData. Index 2 belongs to neither dictionary, so the write is dropped
    // and the read gives null.
    data.SetData(2, SaveDictionary{{"lost", 1}});
    EXPECT_EQ(data.GetData(2), nullptr);
    EXPECT_FALSE(data.allPlayerData);
    EXPECT_EQ(data.ToString(), "\n appdata :\n saveVersion - 3\n allPlayerData : null");
}

// Adds nothing to its base; the separate name gives these tests a suite of their own.
class CloudSaveFlowTest : public CloudSaveTest {};

TEST_F(CloudSaveFlowTest, AFirstRunUploadsItsSaveAndItsOwnUploadNeverRaisesTheConflict) {
    EXPECT_EQ(Check(), Response::NO_SAVE_SUCCESS);
    RunCloudSeconds(0.5);
    const auto manifest = Manifest();
    ASSERT_EQ(manifest.size(), 2u);
    for (const auto& entry : manifest) {
        const std::string bytes = Files::Read(Saves().GetBackendPath(entry.at("key").get<std::string>()));
        // The tag is the checksum of the file's bytes, so a match shows that the server lists
        // exactly what lies on the disk.
        EXPECT_EQ(entry.at("eTag"), CloudSaveTransfers::Checksum(bytes));
    }

    PlayerData::Instance()->SetDiamonds(321);
    const Base::DateTime before = Saves().lastSaveTime;
    bool saved = false;
    RunCloudSeconds(1);
    Saves().SaveAndSendToCloud([&](bool success) { saved = success; });
    // The callback has run before any more time passes for requests, so its success does not mean
    // that the upload has ended.
    EXPECT_TRUE(saved);
    EXPECT_GT(Saves().lastSaveTime, before);
    RunCloudSeconds(0.5);

    // The cloud now holds the game's own upload, as far on as the local save and with the same
    // first save, so nobody is asked.
    EXPECT_EQ(Check(), Response::LOCAL_SAVE_MORE_RECENT);
    EXPECT_FALSE(ConflictPopup());
    EXPECT_EQ(Saves().GetPlayerCloudSaveState(), State::SYNCED);
    const auto cloud = CloudSaveFiles::Read(Saves().GetBackendPath(SaveManager::ALLPLAYER_DATA_FILENAME));
    EXPECT_EQ(cloud->At("diamonds"), int64_t{321});
}

// The server drops a stored file that it finds damaged and that no backup holds whole, while the game runs. The game's
// next commit, which leaves out the file that it believes the server holds, is refused, and the one after sends it.
TEST_F(CloudSaveFlowTest, AFileThatTheServerDroppedGoesUpAgainAtTheNextCommit) {
    ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
    RunCloudSeconds(0.5);
    ASSERT_EQ(Manifest().size(), 2u);
    const Files::Path unchanged = Saves().GetBackendPath(SaveManager::ALLPLAYER_DATA_FILENAME);
    const std::string bytes = Files::Read(unchanged);
    // A byte of the server's copy changed, and no backup to mend it from: the service's start drops the file.
    Testing::ExpectError("does not match its checksum");
    // The damage is done inside the callback so that it is in place when the service starts again.
    RestartService([&] {
        const Files::Path database = serverFolder / "state/server.db";
        // The database holds the file's bytes as they are, so the first 64 of them find its place,
        // and the damage goes in further along.
        const size_t at = Files::Read(database).find(bytes.substr(0, 64));
        // A failed assertion here leaves only the lambda; the manifest's size, checked after the
        // restart, then stops the test.
        ASSERT_NE(at, std::string::npos);
        Testing::DamageFile(database, fmt::format("bit-{}", at + 100));
        std::filesystem::remove_all(serverFolder / "state/backups");
    });
    ASSERT_EQ(Manifest().size(), 1u);

    // Counts from here on leave out the first upload.
    backend->sent.clear();
    RunCloudSeconds(1);
    Saves().SaveAndSendToCloud({});
    RunCloudSeconds(0.5);
    // The file must not have changed, or the save would have had its own reason to send it and the
    // test would prove nothing.
    ASSERT_EQ(Files::Read(unchanged), bytes);
    // The refused commit is counted too, and the manifest still has its one entry. The ten seconds
    // that follow give the game time for its second commit.
    EXPECT_EQ(backend->Count("commitManifest"), 1);
    EXPECT_EQ(Manifest().size(), 1u);
    RunCloudSeconds(10);
    EXPECT_EQ(backend->Count("commitManifest"), 2) << testing::PrintToString(backend->sent);
    const auto manifest = Manifest();
    ASSERT_EQ(manifest.size(), 2u);
    for (const auto& entry : manifest) {
        const std::string local = Files::Read(Saves().GetBackendPath(entry.at("key").get<std::string>()));
        EXPECT_EQ(entry.at("eTag"), CloudSaveTransfers::Checksum(local));
    }
    // The game now knows what the server holds, and a later poll finds nothing to bring in.
    RunCloudSeconds(10);
    EXPECT_EQ(backend->Count("commitManifest"), 2);
    EXPECT_EQ(backend->Count("downloadURL"), 0);
}

// An entry of the manifest whose tag names no stored file, as a damaged database may leave it, fails every fetch of the
// copy the same way. The game takes it for no whole cloud save, as one whose file the server dropped, and sends its
// own, rather than send nothing more.
TEST_F(CloudSaveFlowTest, AManifestThatNamesAFileTheServerDoesNotHoldIsNoCloudSave) {
    ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
    RunCloudSeconds(0.5);
    // This value is saved on the disk but not uploaded before the relaunch, so finding it in the
    // cloud copy later shows that a new upload took place.
    PlayerData::Instance()->SetDiamonds(4321);
    SaveAll();
    {
        // The block ends this database connection before the game starts again.
        Server::Database database(serverFolder / "state/server.db");
        // Only the tag of one entry changes: the manifest still lists both files, and the fault
        // shows only when the game tries to fetch this one.
        database.Run("UPDATE files SET tag = ? WHERE account = ? AND name = ?",
                     {std::string(32, 'A'), player.id, std::string(SaveManager::ALLPLAYER_DATA_FILENAME)});
    }
    Relaunch();
    ASSERT_EQ(PlayerData::Instance()->Diamonds(), 4321);

    // The same answer as for an empty cloud, which is what allows the upload that follows.
    EXPECT_EQ(Check(), Response::NO_SAVE_SUCCESS);
    RunCloudSeconds(0.5);
    EXPECT_EQ(Saves().GetPlayerCloudSaveState(), State::SYNCED);
    const auto manifest = Manifest();
    ASSERT_EQ(manifest.size(), 2u);
    for (const auto& entry : manifest) {
        const std::string local = Files::Read(Saves().GetBackendPath(entry.at("key").get<std::string>()));
        EXPECT_EQ(entry.at("eTag"), CloudSaveTransfers::Checksum(local));
    }
    EXPECT_EQ(CloudSaveFiles::Read(Saves().GetBackendPath(SaveManager::ALLPLAYER_DATA_FILENAME))->At("diamonds"),
              int64_t{4321});
    // The new upload has mended the manifest, so the next check reads a whole copy and finds it to
    // be the game's own.
    EXPECT_EQ(Check(), Response::LOCAL_SAVE_MORE_RECENT);
}

// Another device commits between the game's fetch of the manifest and its download, whose files that commit
// replaced: the manifest names no missing file, and the other device's save stays.
TEST_F(CloudSaveFlowTest, AFileThatAnotherDeviceReplacedDuringTheDownloadFailsTheLoadAndLeavesItsCommit) {
    UploadToCloud({{"appData.dat", R"({"saveVersion":"3"})"}, {"allPlayerData.dat", R"({"diamonds":3})"}});
    std::string otherDevice;
    backend->intercept = [&](const std::string&, const std::string& target) -> std::optional<CloudBackend::Reply> {
        // The empty otherDevice makes this happen once, at the first request for a download
        // address. That request then goes on to the service, which by now holds other files.
        if (otherDevice.empty() && target.find("/downloadURL") != std::string::npos) {
            UploadToCloud({{"appData.dat", R"({"saveVersion":"4"})"}, {"allPlayerData.dat", R"({"diamonds":4})"}});
            otherDevice = Manifest().dump();
        }
        return std::nullopt;
    };
    EXPECT_EQ(Check(), Response::ERROR_LOADING);
    // The failed load leaves the game offline, which keeps its own save from going up over the
    // other device's.
    EXPECT_EQ(Saves().GetPlayerCloudSaveState(), State::OFFLINE);
    ASSERT_FALSE(otherDevice.empty());
    RunCloudSeconds(0.5);
    // The whole manifest is compared, so even an upload with the same file names would show.
    EXPECT_EQ(Manifest().dump(), otherDevice);
}

class CloudConflictTest : public CloudSaveTest {
protected:
    // Progress in the cloud, then another computer: an empty data folder, the same player.
    void MoveToAnotherComputer() {
        PlayerData::Instance()->SetDiamonds(777);
        World().SetTierCount(12);
        ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
        RunCloudSeconds(0.5);
        ASSERT_EQ(Manifest().size(), 2u);
        Saves().SaveImmediate();
        // Empties the game's data folder; the service keeps its state in serverFolder, so the
        // cloud copy stays.
        for (const Files::Path& entry : Files::ListFiles(dataFolder.Path()))
            std::filesystem::remove_all(entry);
        Relaunch();
        // The callers expect no uploads, so the requests of the first computer must not count.
        backend->sent.clear();
        // Shows that the progress is gone from this computer, so a later 777 can come only from
        // the cloud. A failed assertion in this function ends the function, not the test that
        // called it.
        ASSERT_NE(PlayerData::Instance()->Diamonds(), 777);
    }
};

TEST_F(CloudConflictTest, TakingTheCloudSaveRestoresProgressAndUploadsNothing) {
    MoveToAnotherComputer();
    std::optional<Response> answer;
    // The check is started by hand because its answer waits for the player's choice in the popup.
    Saves().StartCheckCloudSaveCoroutine([&](Response response) { answer = response; }, {}, {});
    RunCloudSeconds(1);
    ASSERT_FALSE(answer);
    const auto popup = ConflictPopup();
    ASSERT_TRUE(popup);
    // The copy is already on the disk while the popup waits. The column takes its diamonds from
    // the second dictionary, so an empty first one will do.
    EXPECT_EQ(Popup_LoadFromCloud::CloudColumn(
                  DataInstance{SaveDictionary{},
                               CloudSaveFiles::Read(Saves().GetBackendPath(SaveManager::ALLPLAYER_DATA_FILENAME))})
                  .diamonds,
              "777");

    popup->LoadData();
    RunCloudSeconds(1);
    EXPECT_EQ(answer, Response::USER_CHOICE_GET_CLOUD);
    EXPECT_EQ(PlayerData::Instance()->Diamonds(), 777);
    EXPECT_EQ(World().TierCount(), 12);
    // MoveToAnotherComputer cleared the list, so this covers the check, the choice and the load:
    // no file was sent back.
    EXPECT_EQ(backend->Count("uploadURL") + backend->Count("commitManifest"), 0);
}

TEST_F(CloudConflictTest, CancellingSignsOutAndUploadsNothing) {
    MoveToAnotherComputer();
    const std::string cloudBefore = Manifest().dump();
    std::optional<Response> answer;
    Saves().StartCheckCloudSaveCoroutine([&](Response response) { answer = response; }, {}, {});
    RunCloudSeconds(1);
    ASSERT_TRUE(ConflictPopup());
    ConflictPopup()->Cancel();
    // Cancel gives the answer at once, with no time run in between.
    EXPECT_EQ(answer, Response::USER_CHOICE_CANCEL);
    // The boot saves as soon as it has the answer, before the sign-out has ended.
    bool saved = true;
    Saves().SaveAndSendToCloud([&](bool success) { saved = success; });
    EXPECT_FALSE(saved);
    // Twelve seconds is more than the ten in which a later commit goes out in the test of the
    // dropped file, so a delayed upload would show.
    RunCloudSeconds(12);
    EXPECT_FALSE(backend->SignedIn());
    EXPECT_EQ(Manifest().dump(), cloudBefore);
    EXPECT_NE(PlayerData::Instance()->Diamonds(), 777);
}

TEST_F(CloudSaveFlowTest, ACloudThatStallsGivesUpAfterTheTimeOutAndLeavesBothSavesAlone) {
    ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
    RunCloudSeconds(0.5);
    const std::string cloudBefore = Manifest().dump();
    PlayerData::Instance()->SetDiamonds(55);
    SaveAll();
    Relaunch();
    ASSERT_EQ(PlayerData::Instance()->Diamonds(), 55);
    // Only the cloud save requests stall; other requests still reach the service.
    backend->intercept = [](const std::string&, const std::string& target) -> std::optional<CloudBackend::Reply> {
        if (target.find("/basic/cloudsaving") != std::string::npos)
            return CloudBackend::Reply{LoopbackBackend::kStall, ""};
        return std::nullopt;
    };

    std::optional<Response> answer;
    Saves().StartCheckCloudSaveCoroutine([&answer](auto response) { answer = response; }, {}, {});
    // No answer after 29 seconds and an error by 31: the time-out falls between the two.
    RunCloudSeconds(29);
    EXPECT_EQ(answer, std::nullopt);
    RunCloudSeconds(2);
    EXPECT_EQ(answer, Response::ERROR_LOADING);
    EXPECT_EQ(Saves().GetPlayerCloudSaveState(), State::OFFLINE);
    // The local progress is neither replaced nor lost when the check gives up.
    EXPECT_EQ(PlayerData::Instance()->Diamonds(), 55);
    EXPECT_EQ(Manifest().dump(), cloudBefore);
}

TEST_F(CloudSaveFlowTest, AFailedDownloadFailsTheLoadAfterItsRetriesAndKeepsTheLocalCopies) {
    ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
    RunCloudSeconds(0.5);
    const Files::Path copy = Saves().GetBackendPath(SaveManager::APPDATA_FILENAME);
    // A text that no download would produce, so the comparison below shows whether a failed
    // download touched the copy.
    Files::WriteAtomically(copy, "{\"left\":\"over\"}");

    // Status 0 stands for a connection that failed, 500 for an error that the server answered.
    for (const int status : {500, 0}) {
        backend->sent.clear();
        backend->intercept = [status](const std::string& method,
                                      const std::string& target) -> std::optional<CloudBackend::Reply> {
            // Requests for the manifest and the download addresses have "/basic/" in their target
            // and pass; the downloads of the files themselves do not and fail.
            if (method == "GET" && target.find("/basic/") == std::string::npos)
                return CloudBackend::Reply{status, "{}"};
            return std::nullopt;
        };
        EXPECT_EQ(Check(), Response::ERROR_LOADING) << status;
        // An answer of the server is tried four times in all, a connection that failed once.
        EXPECT_EQ(backend->Count("raw GET"), status ? 4 : 1) << testing::PrintToString(backend->sent);
        EXPECT_EQ(Files::Read(copy), "{\"left\":\"over\"}");
        EXPECT_EQ(Saves().GetPlayerCloudSaveState(), State::OFFLINE);
    }
}

TEST_F(CloudSaveFlowTest, AListedFileWithoutADownloadAddressFailsTheLoadRatherThanOfferALeftOverCopy) {
    UploadToCloud({{"appData.dat", R"({"saveVersion":"3"})"}, {"allPlayerData.dat", R"({"diamonds":3})"}});
    Files::MakeFolders(Saves().GetBackendPath(""));
    // The left-over copies claim version 99, far above the 3 in the cloud, so reading them in
    // place of a download would show as a conflict popup.
    for (const auto name : {SaveManager::APPDATA_FILENAME, SaveManager::ALLPLAYER_DATA_FILENAME})
        Files::WriteAtomically(Saves().GetBackendPath(name), R"({"saveVersion":"99","diamonds":5})");
    backend->intercept = [](const std::string&, const std::string& target) -> std::optional<CloudBackend::Reply> {
        // The request itself succeeds, but its list of addresses is empty.
        if (target.find("/downloadURL") != std::string::npos)
            return CloudBackend::Reply{200, R"({"response":[]})"};
        return std::nullopt;
    };
    EXPECT_EQ(Check(), Response::ERROR_LOADING);
    EXPECT_FALSE(ConflictPopup());
    EXPECT_EQ(Saves().GetPlayerCloudSaveState(), State::OFFLINE);
}

TEST_F(CloudSaveFlowTest, ACloudCopyThatIsNoJsonFailsTheLoadAndAllowsNoUpload) {
    // The second text breaks off after the colon. The service stores it all the same, so the fault
    // comes to light when the game reads the copy.
    UploadToCloud({{"appData.dat", R"({"saveVersion":"3"})"}, {"allPlayerData.dat", "{\"diamonds\":"}});
    const std::string cloudBefore = Manifest().dump();
    EXPECT_EQ(Check(), Response::ERROR_LOADING);
    EXPECT_EQ(Saves().GetPlayerCloudSaveState(), State::OFFLINE);
    EXPECT_FALSE(ConflictPopup());
    // Starts as true, so a false can come only from the callback.
    bool saved = true;
    Saves().SaveAndSendToCloud([&](bool success) { saved = success; });
    RunCloudSeconds(12);
    EXPECT_FALSE(saved);
    // The damaged cloud copy is left as it was; the game does not put its own save in its place
    // after a failed load.
    EXPECT_EQ(Manifest().dump(), cloudBefore);
}

TEST_F(CloudSaveFlowTest, AManifestThatLacksAFileOrNamesNoPlainFileIsNoCloudSave) {
    // Left-over copies, of this player or an earlier one, are no cloud save.
    Files::MakeFolders(Saves().GetBackendPath(""));
    for (const auto name : {SaveManager::APPDATA_FILENAME, SaveManager::ALLPLAYER_DATA_FILENAME})
        Files::WriteAtomically(Saves().GetBackendPath(name), R"({"saveVersion":"99","diamonds":5})");
    // The second entry is right each time and only the first key varies: another name, a step up
    // out of the folder, and a subfolder.
    const auto manifest = [](std::string firstKey) {
        return nlohmann::json{{"id", "m"},
                              {"manifest",
                               {{{"key", firstKey}, {"eTag", "A"}, {"size", 1}},
                                {{"key", "allPlayerData.dat"}, {"eTag", "B"}, {"size", 1}}}}}
            .dump();
    };
    for (const std::string firstKey : {"other.dat", "../appData.dat", "sub/appData.dat"}) {
        backend->intercept = [&](const std::string& method,
                                 const std::string& target) -> std::optional<CloudBackend::Reply> {
            // The question mark limits this to the request for the manifest itself.
            if (method == "GET" && target.find("/basic/cloudsaving?") != std::string::npos)
                return CloudBackend::Reply{200, manifest(firstKey)};
            return std::nullopt;
        };
        // The callback shares ownership of the result, so a call that comes after this turn of the
        // loop still has somewhere to write.
        const auto loaded = std::make_shared<std::optional<DataInstance>>();
        Saves().LoadAllDataFromCloud([loaded](std::optional<DataInstance> data, bool) { *loaded = std::move(data); });
        RunCloudSeconds(1);
        // The load gives a DataInstance with both dictionaries empty, which means no cloud save,
        // rather than the nullopt it would otherwise start from.
        ASSERT_TRUE(*loaded) << firstKey;
        EXPECT_FALSE((*loaded)->appData || (*loaded)->allPlayerData) << firstKey;
        // Nothing clears the count between turns, so it covers the keys tried so far.
        EXPECT_EQ(backend->Count("downloadURL"), 0);
    }
    // No key with a path in it has left a file in these places higher up in the data folder.
    EXPECT_FALSE(Files::Exists(dataFolder / "cloud" / "appData.dat"));
    EXPECT_FALSE(Files::Exists(dataFolder / "appData.dat.json"));
}

TEST_F(CloudSaveFlowTest, ARefusalBecauseAnotherOperationRunsLeavesThatOneAlone) {
    // No check has been made yet, so the save is refused and a warning is logged.
    bool saved = true;
    Saves().SaveAndSendToCloud([&](bool success) { saved = success; });
    EXPECT_FALSE(saved);
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::Contains(testing::HasSubstr("Couldn't check the save on the server beforehand.")));

    std::optional<Response> answer;
    Saves().StartCheckCloudSaveCoroutine([&](Response response) { answer = response; }, {}, {});
    // Goes frame by frame to stop while the load is still running, as a longer step could pass it
    // by. The limit of 60 frames ends the loop if loading never starts, and the assertion then
    // reports it.
    for (int frame = 0; frame < 60 && Saves().GetOnlineSavingState() != SaveManager::OnlineSavingState::LOADING;
         ++frame)
        RunCloudSeconds(kFrame);
    ASSERT_EQ(Saves().GetOnlineSavingState(), SaveManager::OnlineSavingState::LOADING);
    bool loaded = true;
    Saves().LoadAllDataFromCloud([&](std::optional<DataInstance>, bool success) { loaded = success; });
    Saves().SaveAndSendToCloud([&](bool success) { saved = success; });
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(saved);
    // The refused calls must not set the state back to idle, or further operations could start in
    // the middle of the load.
    EXPECT_EQ(Saves().GetOnlineSavingState(), SaveManager::OnlineSavingState::LOADING);
    RunCloudSeconds(1);
    // The first check still ends with its normal answer.
    EXPECT_EQ(answer, Response::NO_SAVE_SUCCESS);
}

TEST_F(CloudSaveFlowTest, ACloudFileThatCannotBeWrittenFailsTheSave) {
    ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
    const Files::Path folder = Saves().GetBackendPath("").parent_path();
    std::filesystem::remove_all(folder);
    // A plain file now has the folder's name, so nothing can be written beneath it.
    Files::WriteAtomically(folder, "in the way");
    bool saved = true;
    Saves().SaveAndSendToCloud([&](bool success) { saved = success; });
    EXPECT_FALSE(saved);
    // The state goes back to idle after the failure; left busy, it would have later operations
    // refused.
    EXPECT_EQ(Saves().GetOnlineSavingState(), SaveManager::OnlineSavingState::IDLING);
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::Contains(testing::HasSubstr("Error saving game.")));
}

TEST_F(CloudSaveFlowTest, DeletingTheDataEmptiesTheCloudSignsOutAndQuits) {
    ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
    RunCloudSeconds(0.5);
    ASSERT_EQ(Manifest().size(), 2u);
    Saves().DeleteLocalData();
    RunCloudSeconds(0.5);
    // An emptied cloud shows as a manifest with no entries.
    EXPECT_EQ(Manifest().size(), 0u);
    EXPECT_FALSE(backend->SignedIn());
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(CloudSaveFlowTest, ACloudThatCannotBeEmptiedIsAnErrorAndTheGameStillSignsOutAndQuits) {
    ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
    RunCloudSeconds(0.5);
    Testing::ExpectError("The cloud save could not be deleted");
    backend->intercept = [](const std::string&, const std::string& target) -> std::optional<CloudBackend::Reply> {
        // Only the commit that would empty the cloud fails; the requests for signing out still go
        // through.
        if (target.find("commitManifest") != std::string::npos)
            return CloudBackend::Reply{500, "{\"error\":\"InternalError\"}"};
        return std::nullopt;
    };
    Saves().DeleteLocalData();
    RunCloudSeconds(0.5);
    EXPECT_FALSE(backend->SignedIn());
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // The message of success must be missing, as the error alone would not show that the game
    // knows the cloud save is still there.
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Info),
                testing::Not(testing::Contains("[SaveManager] Data deleted on cloud!")));
}

}  // namespace
}  // namespace Game
