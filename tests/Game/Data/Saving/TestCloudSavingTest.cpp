// The developer's console of the cloud-saving routes, against the real service on loopback.
#include "Game/Data/Saving/Cloud/TestCloudSaving.h"

#include "Base/Files.h"
#include "Engine/UI/Controls/Button.h"
#include "Game/Data/Saving/CloudSaveTest.h"
#include "Support/Base/ExpectedLog.h"

namespace Game {
namespace {

namespace Files = Base::Files;
using testing::Contains;
using testing::HasSubstr;

// The console is built into a scene of its own and works on the signed-in player of the base test.
// Buttons are pressed by name, and results are read from the log, the local files and the
// service's manifest.
class TestCloudSavingTest : public CloudSaveTest {
protected:
    TestCloudSavingTest() : console(*Build("<CloudConsole/>").Get<TestCloudSaving>()) { RunFrames(); }

    // As a developer's tap on the console's button of that name.
    void Press(std::string_view name) {
        // Stops at the first button of that name. An unknown name fails the test instead of
        // passing silently.
        for (const auto& button : console.Owner().GetAllInChildren<Engine::Button>()) {
            if (button->Owner().Name() == name)
                return button->onClick.Raise();
        }
        FAIL() << "No button " << name;
    }

    // Counts lines that contain the text, so that a message logged twice is noticed as well as one
    // left out.
    static size_t Lines(std::string_view text) {
        return std::ranges::count_if(Testing::Logged(Base::Log::Level::Info),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    void MakeUpFiles() const {
        Files::MakeFolders(console.GetBackendPath(""));
        // The sizes matter: 50 bytes here and 14 in the file below are what the direct upload in
        // the second test declares.
        Files::WriteAtomically(console.GetBackendPath(TestCloudSaving::kFakeFile), std::string(50, 'f'));
        Files::WriteAtomically(console.GetBackendPath(TestCloudSaving::kTestFile), R"({"made": "up"})");
    }

    TestCloudSaving& console;
};

TEST_F(TestCloudSavingTest, TwoMadeUpFilesGoThroughTheWholeUploadAndTheManifestIsLoggedAndDownloaded) {
    MakeUpFiles();
    Press("uploadAllButton");
    RunCloudSeconds(1);
    const auto manifest = Manifest();
    // A fatal assertion, because the next line reads the first entry.
    ASSERT_EQ(manifest.size(), 2u);
    EXPECT_EQ(manifest.at(0).at("eTag"), CloudSaveTransfers::Checksum(std::string(50, 'f')));
    EXPECT_EQ(Lines("File to upload: "), 2u);
    EXPECT_EQ(Lines("[TestCloudSaving] CommitManifest called"), 1u);

    Press("logManifestButton");
    RunCloudSeconds(0.5);
    // The framework's log, which the game runs from its first scene on, passes braces on as parentheses.
    EXPECT_EQ(Lines(R"(("bucketName":)"), 2u) << "One line an entry.";

    // The cloud's own save, downloaded over the made-up files, with the checksums that the manifest gives.
    EXPECT_EQ(Check(), SaveManager::CloudSaveRequestResponse::NO_SAVE_SUCCESS);
    RunCloudSeconds(0.5);
    // Kept before the download, as the checksums logged by the console are compared with these
    // entries.
    const auto saved = Manifest();
    // With the local files removed, the lines saying that they exist can only come true through
    // the download.
    for (const char* file : {"appData.dat", "allPlayerData.dat"})
        Files::Delete(console.GetBackendPath(file));
    Press("downloadAllButton");
    RunCloudSeconds(1);
    EXPECT_EQ(Lines("[TestCloudSaving] all files are downloaded, checking"), 1u);
    EXPECT_EQ(Lines("AppData exists"), 1u);
    EXPECT_EQ(Lines("AllPlayerData exists"), 1u);
    const auto eTag = [&](std::string_view key) {
        for (const auto& entry : saved) {
            if (entry.at("key") == key)
                return entry.at("eTag").get<std::string>();
        }
        // A missing entry gives a text that matches no logged checksum, so the test fails at the
        // comparison.
        return std::string("none");
    };
    EXPECT_EQ(Lines(" AppData current checksum : " + eTag("appData.dat")), 1u);
    EXPECT_EQ(Lines(" AllPlayerData current checksum : " + eTag("allPlayerData.dat")), 1u);
}

TEST_F(TestCloudSavingTest, AFailedTransferOrAMissingFileOrAHostileKeyCommitsNothing) {
    MakeUpFiles();
    const auto upload = [&] {
        // The outer optional tells whether the callback came at all, the inner one whether it
        // brought a manifest. A failure thus differs from silence, and upload returns true only
        // for a manifest.
        std::optional<std::optional<CloudSaveTransfers::Manifest>> answer;
        console.UploadFiles({{.objectKey = "fakeFile.txt",
                              .sizeInBytes = 50,
                              .checksum = CloudSaveTransfers::Checksum(std::string(50, 'f')),
                              .playerId = player.id},
                             {.objectKey = "testFile.json",
                              .sizeInBytes = 14,
                              .checksum = CloudSaveTransfers::Checksum(R"({"made": "up"})"),
                              .playerId = player.id}},
                            [&](std::optional<CloudSaveTransfers::Manifest> manifest,
                                const CloudSaveTransfers::Error&) { answer = manifest; });
        RunCloudSeconds(2);
        EXPECT_TRUE(answer.has_value());
        return answer && *answer;
    };

    backend->intercept = [](const std::string& method,
                            const std::string& target) -> std::optional<CloudBackend::Reply> {
        // Answers each transfer with a server error, however often it is tried, while other
        // requests pass through to the service.
        if (method == "PUT" && target.find("/transfer/") != std::string::npos)
            return CloudBackend::Reply{500, R"({"error":"InternalError"})"};
        return std::nullopt;
    };
    EXPECT_FALSE(upload()) << "A transfer that fails for good.";
    EXPECT_EQ(backend->Count("commitManifest"), 0);

    backend->intercept = [this](const std::string&, const std::string& target) -> std::optional<CloudBackend::Reply> {
        // The service's answer is replaced by one whose key climbs out of the folder. The upload
        // must end there and not follow the key to a file elsewhere.
        if (target.ends_with("/uploadURL"))
            return CloudBackend::Reply{200, R"({"response": [{"objectKey": "../../escaped", "url": ")" +
                                                service->Url() + R"(/transfer/x"}]})"};
        return std::nullopt;
    };
    EXPECT_FALSE(upload()) << "A key that is no plain file name.";

    // The service answers normally again, so only the deleted local file can make this upload
    // fail.
    backend->intercept = {};
    Files::Delete(console.GetBackendPath(TestCloudSaving::kFakeFile));
    EXPECT_FALSE(upload()) << "A missing file.";
    EXPECT_EQ(backend->Count("commitManifest"), 0);
    // After three failed uploads the service still has no manifest whatever, not even an empty or
    // partial one.
    EXPECT_TRUE(Manifest().is_null());
}

}  // namespace
}  // namespace Game
