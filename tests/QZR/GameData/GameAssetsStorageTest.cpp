/*
 * Checks a storage of named JSON assets that reads a file, keeps its text in memory and in the
 * preferences, and answers through jobs; the compressed copy of one asset and the key tables
 * follow. Both A and Missing are declared to the storage, but only A has a file.
 */
#include "QZR/GameData/GameAssetsStorage.h"

#include "Base/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "QZR/GameData/GameDataHashes.h"
#include "QZR/GameData/GameDatasDictionary.h"
#include "QZR/GameData/ServerInfo.h"
#include "Support/Engine/EngineTest.h"

namespace {

using namespace QZR::GameData;
using Storage = GameAssetsStorage;

// The MD5 of "abc". Hashes are compared as text, so the upper case matters.
constexpr const char* kHashOfAbc = "900150983CD24FB0D6963F7D28E17F72";

struct GameAssetsStorageTest : Testing::EngineTest {
    GameAssetsStorageTest() {
        WriteAsset("files/A.json", "abc");
        storage.Initialize(assetFolder / "files", std::vector<std::string>{"A", "Missing"});
    }

    // Runs one storage routine to its end without frames and turns a job that did not succeed into
    // "failed", so answers and failures can be compared alike.
    std::string Ask(Engine::Routine (Storage::*operation)(std::string, Jobs::TextJob::Ptr), std::string name = "A") {
        const auto job = Jobs::TextJob::Create();
        Hollowpine::RunCoroutineWithoutYields((storage.*operation)(std::move(name), job), 100);
        return job->IsSuccess() ? job->Result : "failed";
    }

    static std::string StoredCopy() { return Engine::Preferences::GetString("GameData.A.json._v01"); }

    Storage storage;
};

TEST_F(GameAssetsStorageTest, ReadsAFileOnceAndWritesOnlyToMemoryAndThePreferences) {
    EXPECT_EQ(Ask(&Storage::GetAssetHash), kHashOfAbc);
    // Asking for the hash alone already leaves a copy of the text in the preferences.
    EXPECT_EQ(StoredCopy(), "abc");

    Hollowpine::RunCoroutineWithoutYields(storage.WriteAssetContent("A", "new", Jobs::JobContext::Create()), 100);
    EXPECT_EQ(Ask(&Storage::GetAssetContent), "new");
    EXPECT_EQ(Ask(&Storage::GetAssetHash), GetMD5Hash("new"));
    EXPECT_EQ(StoredCopy(), "new");
    // The write did not touch the file: this hash is taken from disk, the one above from the text
    // in memory.
    EXPECT_EQ(Ask(&Storage::GetAssetFileHash), kHashOfAbc);
    // The folder holds one file, so its version is the MD5 of that file's hash text.
    EXPECT_EQ(GetHashVersion(assetFolder / "files"), GetMD5Hash(kHashOfAbc));
}

TEST_F(GameAssetsStorageTest, AFailedReadFailsTheJobAndKeepsTheText) {
    EXPECT_EQ(Ask(&Storage::GetAssetContent, "Missing"), "failed");
    EXPECT_EQ(Ask(&Storage::GetAssetHash, "Missing"), "failed");
    // Missing is declared and fails without an error; a name that was never declared is also
    // logged.
    Testing::ExpectError("The asset Unknown doesn't exist");
    EXPECT_EQ(Ask(&Storage::GetAssetHash, "Unknown"), "failed");

    Ask(&Storage::GetAssetContent);
    // With the file gone its hash can no longer be taken, but the text read before is still
    // served.
    Base::Files::Delete(assetFolder / "files/A.json");
    EXPECT_EQ(Ask(&Storage::GetAssetFileHash), "failed");
    EXPECT_EQ(Ask(&Storage::GetAssetContent), "abc");
}

TEST_F(GameAssetsStorageTest, ACompressedCopyIsDeletedWhenDamaged) {
    const GameAssetFile file("ObjectMappers.json", "");
    file.DirectWriteContentToPlayerPrefs("abc");
    EXPECT_EQ(file.GetAssetContentFromPlayerPrefs(), "abc");

    // Overwrites the copy with text that cannot be unpacked. Reading it then yields nothing and
    // deletes the key.
    Engine::Preferences::SetString(file.PlayerPrefsKey(), "AAAA");
    Testing::ExpectError("");
    EXPECT_FALSE(file.GetAssetContentFromPlayerPrefs());
    EXPECT_FALSE(Engine::Preferences::HasKey(file.PlayerPrefsKey()));
}

TEST(GameDataTables, TheFirstOfTwoLikeKeysCounts) {
    ServerInfo info{{"a", "1"}, {"a", "2"}};
    // Set and Get both stop at the first "a", so the second pair keeps its "2".
    info.Set("a", "3");
    EXPECT_EQ(info.Get("a"), "3");
    EXPECT_EQ(info.ServerInfoPairs.back().Value, "2");

    GameDatasDictionaryScriptable asset;
    // The second "a" and the empty key are reported and left out, so "a" stays 12. "12a" is not a
    // whole number and reads as 0, not 12.
    asset.keyValuePairs = {{"a", "12"}, {"a", "13"}, {"", "14"}, {"b", "12a"}};
    Testing::ExpectError("Key 'a' appears multiple times");
    Testing::ExpectError("null or empty key");
    const GameDatasDictionary values = asset.GenerateGameDatasDictionary();
    EXPECT_EQ(values.SafeGetValueAsInt("a"), 12);
    EXPECT_EQ(values.SafeGetValueAsInt("b"), 0);
}

}  // namespace
