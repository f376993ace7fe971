/*
 * Damages save files on disk between two starts of the game and checks what the next start makes
 * of them. Each test plays first, which leaves known marks in the files and a save in the cloud,
 * then damages files and relaunches. With one copy spoiled, its generation must restore the marks
 * and the cloud stays as it was. With both spoiled, the player must choose between the cloud save
 * and the local one, and the manifest shows whether anything was uploaded.
 */
#include "Engine/Background.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/CloudSaveTest.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_LoadFromCloud.h"
#include "Support/Base/FileDamage.h"

namespace Game {
namespace {

namespace Files = Base::Files;
using Response = SaveManager::CloudSaveRequestResponse;
using testing::ElementsAreArray;

const char* const kSaves[] = {"appData.dat", "playerData.dat", "statisticsData.dat", "worldData.dat", "timeData.dat"};
// The saves and the preferences, which hold the checksums of the saves. Tests that spoil a file
// together with its generation run on the saves alone.
const char* const kFiles[] = {"appData.dat",   "playerData.dat", "statisticsData.dat",
                              "worldData.dat", "timeData.dat",   "preferences.json"};

// The game signed in, with its progress saved and in the cloud; then a file is damaged, and the game starts again.
class SaveDamageTest : public CloudSaveTest {
protected:
    // Leaves its mark in each of the five files.
    void Play() {
        // The values are set before the check, so the save that it uploads to the empty cloud
        // already holds them. A later load from the cloud can therefore be recognised by 4321
        // diamonds and tier count 17.
        App().RefreshCurrentAppVersion("43");
        PlayerData::Instance()->SetDiamonds(4321);
        StatisticsData::Instance()->SetBlocksHit(987);
        World().SetTierCount(17);
        Timers().SetLastPurchaseTime(Base::DateTime(2027, 1, 3, 8));
        ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
        RunCloudSeconds(0.5);
        SaveAll();
        // Taken after SaveAll, because the save version is among the marks and has to be the one
        // that the files were left with.
        saved = Marks();
        cloudBefore = Manifest().dump();
        // Manifest gives a null JSON for any status but 200, and that dumps as "null". Without
        // this check, two failed requests would later compare as an unchanged cloud.
        ASSERT_NE(cloudBefore, "null");
    }

    static std::vector<std::string> Marks() {
        return {App().Version(),
                std::to_string(PlayerData::Instance()->Diamonds()),
                std::to_string(StatisticsData::Instance()->BlocksHit()),
                std::to_string(World().TierCount()),
                Timers().LastPurchaseTime().ToString(),
                std::to_string(App().saveVersion)};
    }

    // The process starts again; every error that it logs is returned.
    std::vector<std::string> RelaunchLoggingErrors() {
        // The log keeps earlier errors, so the start's own are those past the old count: with 2
        // before and 3 after, only the third is returned.
        const size_t before = Testing::Logged(Base::Log::Level::Error).size();
        Relaunch();
        const auto errors = Testing::Logged(Base::Log::Level::Error);
        return {errors.begin() + static_cast<ptrdiff_t>(before), errors.end()};
    }

    std::vector<std::string> Saved() const { return saved; }
    // Where the first damaged copy of a file is kept, such as worldData.dat.damaged-1 beside
    // worldData.dat.
    Files::Path Aside(const Files::Path& file) const { return file.string() + ".damaged-1"; }

    std::vector<std::string> saved;
    std::string cloudBefore;
};

class EachDamageOfEachFile : public SaveDamageTest,
                             public testing::WithParamInterface<std::tuple<const char*, std::string_view>> {};

TEST_P(EachDamageOfEachFile, LoadsTheGenerationKeepsTheDamageAndLeavesTheCloudAlone) {
    const auto& [name, damage] = GetParam();
    Play();
    const Files::Path file = dataFolder / name;
    Testing::DamageFile(file, damage);
    // Some damage puts a folder in the file's place. That has no bytes to compare, so it is
    // recognised later by the entry inside it. Bytes must be read now, since the start puts the
    // good copy under this name.
    const bool isFolder = Files::IsFolder(file);
    const std::string damaged = isFolder ? "" : Files::Read(file);

    Testing::ExpectError("is damaged");
    EXPECT_EQ(RelaunchLoggingErrors().size(), 1u);
    EXPECT_THAT(Marks(), ElementsAreArray(Saved()));
    EXPECT_FALSE(App().fileChangerFlagged);
    if (isFolder)
        EXPECT_TRUE(Files::IsFolder(Aside(file) / "inside"));
    else
        EXPECT_TRUE(Files::Read(Aside(file)) == damaged);
    // The damaged file has been replaced by its generation, byte for byte.
    EXPECT_EQ(Files::Read(file), Files::Read(Files::GenerationOf(file)));

    // The restored save must still count as newer than the cloud's, so no popup is needed. Half a
    // second more gives a mistaken upload time to show in the manifest.
    EXPECT_EQ(Check(), Response::LOCAL_SAVE_MORE_RECENT);
    RunCloudSeconds(0.5);
    EXPECT_EQ(Manifest().dump(), cloudBefore);
}

// GoogleTest allows no dashes or dots in a test name, so flip-middle on worldData.dat becomes
// worldData_flip_middle.
std::string CaseName(const testing::TestParamInfo<std::tuple<const char*, std::string_view>>& info) {
    const std::string file = std::get<0>(info.param);
    std::string damage(std::get<1>(info.param));
    std::ranges::replace(damage, '-', '_');
    return file.substr(0, file.find('.')) + "_" + damage;
}

INSTANTIATE_TEST_SUITE_P(Saves, EachDamageOfEachFile,
                         testing::Combine(testing::ValuesIn(kFiles), testing::ValuesIn(Testing::kFileDamages)),
                         CaseName);

// A checksum spoiled in place, as by a flipped bit, leaves the preferences whole JSON. Their generation tells that from
// an edited save, which leaves both as they were.
struct SpoiledChecksum {
    // The save whose checksum the preferences keep under the key below; the two must belong
    // together, as the test compares them after the restore.
    const char* save;
    const char* key;
    std::function<void(std::string& checksum)> spoil;  // none: the preferences stay whole
    // Whether worldData.dat is also rewritten with another tier count, which its stored checksum
    // then no longer fits.
    bool isWorldEdited;

    // GoogleTest calls this to print a failing parameter, which it could otherwise show only as
    // raw bytes.
    friend void PrintTo(const SpoiledChecksum& how, std::ostream* out) { *out << how.key; }
};

void FlipLowestBit(std::string& checksum, size_t at) {
    // Turns '0' into '1' and '9' into '8', but 'a' into a backquote and 'f' into 'g', so the
    // result may no longer be a hexadecimal digit.
    checksum[at] = static_cast<char>(checksum[at] ^ 1);
}

class ASpoiledChecksum : public SaveDamageTest, public testing::WithParamInterface<SpoiledChecksum> {
protected:
    // In preferences.json alone; gives the file's bytes after.
    static std::string Spoil(const Files::Path& file, const SpoiledChecksum& how) {
        std::string bytes = Files::Read(file);
        const std::string opening = fmt::format("\"{}\": \"", how.key);
        // The search text has to match the written JSON exactly, with one space after the colon.
        // The position is then the first character of the checksum.
        const size_t at = bytes.find(opening) + opening.size();
        std::string checksum = bytes.substr(at, 32);
        how.spoil(checksum);
        // An MD5 checksum is 32 digits long, but its replacement may be shorter: "not a checksum"
        // has 14 characters, so the file shrinks by 18. The closing quote lies outside the range,
        // which keeps the JSON whole.
        bytes.replace(at, 32, checksum);
        Files::WriteAtomically(file, bytes);
        return bytes;
    }
};

TEST_P(ASpoiledChecksum, IsDamageWhereTheGenerationMatchesTheSaveAndOnlyAnEditIsFlagged) {
    const SpoiledChecksum& how = GetParam();
    Play();
    const Files::Path preferences = dataFolder / "preferences.json";
    // Spoiled before the relaunch and kept, to compare with the copy that the start sets aside.
    const std::string spoiled = how.spoil ? Spoil(preferences, how) : "";
    if (how.isWorldEdited)
        WriteSave(World(), {{"tierCount", 500}});

    if (how.spoil)
        Testing::ExpectError("[Preferences] The file is damaged");
    // An edited save alone logs no error; it only raises the flags. A spoiled checksum logs one
    // error and raises none, unless the world was edited as well.
    EXPECT_EQ(RelaunchLoggingErrors().size(), how.spoil ? 1u : 0u);
    EXPECT_EQ(App().fileChangerFlagged, how.isWorldEdited);
    EXPECT_EQ(App().cheaterFlagged, how.isWorldEdited);
    // The start's own saves may still be on their way; their checksums are kept once they are written.
    Engine::Background::WaitUntilIdle();
    RunFrames();
    if (how.spoil) {
        EXPECT_EQ(Files::Read(Aside(preferences)), spoiled);
        EXPECT_EQ(Files::Read(preferences), Files::Read(Files::GenerationOf(preferences)));
        // The restored preferences must also agree with the save now on disk, or the next start
        // would find a mismatch again.
        EXPECT_EQ(Engine::Preferences::GetString(how.key), EncryptExtension::GetMD5HashFromFile(dataFolder / how.save));
    }
    // An edited world is loaded with tier count 500 instead of 17, so its marks can't match.
    if (!how.isWorldEdited)
        EXPECT_THAT(Marks(), ElementsAreArray(Saved()));

    EXPECT_EQ(Check(), Response::LOCAL_SAVE_MORE_RECENT);
    Saves().SaveAndSendToCloud();
    RunCloudSeconds(1);
    // Reads the copy prepared for the cloud, which is plain JSON, to see that the flag travels
    // with an edited save and never with a merely damaged one.
    const auto cloud = nlohmann::json::parse(Files::Read(Saves().GetBackendPath(SaveManager::APPDATA_FILENAME)));
    EXPECT_EQ(cloud.at("cheaterFlagged"), how.isWorldEdited);
}

// Keys repeat among the cases, so the index keeps the test names apart, as in AppDataHashcode0 and
// AppDataHashcode6. Upper case counts as damage because the stored checksums are lower case and
// compared as text.
INSTANTIATE_TEST_SUITE_P(
    Saves, ASpoiledChecksum,
    testing::Values(
        // Offsets 37 and 41 of the file, which opens with this key: the flip gives a digit or a character that is none.
        SpoiledChecksum{"appData.dat", "AppDataHashcode", [](std::string& sum) { FlipLowestBit(sum, 14); }, false},
        SpoiledChecksum{"appData.dat", "AppDataHashcode", [](std::string& sum) { FlipLowestBit(sum, 18); }, false},
        SpoiledChecksum{"worldData.dat", "WorldDataHashcode",
                        [](std::string& sum) { sum[0] = sum[0] == '0' ? '1' : '0'; }, false},
        SpoiledChecksum{"playerData.dat", "PlayerDataHashcode", [](std::string& sum) { sum = "not a checksum"; },
                        false},
        SpoiledChecksum{"statisticsData.dat", "StatisticsDataHashcode",
                        [](std::string& sum) { std::ranges::transform(sum, sum.begin(), ::toupper); }, false},
        // An edit matches neither, whatever else is damaged.
        SpoiledChecksum{"worldData.dat", "WorldDataHashcode", nullptr, true},
        SpoiledChecksum{"appData.dat", "AppDataHashcode", [](std::string& sum) { FlipLowestBit(sum, 14); }, true}),
    [](const auto& info) { return fmt::format("{}{}", info.param.key, info.index); });

class BothCopiesOfAFile : public SaveDamageTest, public testing::WithParamInterface<const char*> {
protected:
    // Spoils the file and its generation in different ways, so that no good copy is left on disk
    // to restore from.
    void DamageBoth() {
        const Files::Path file = dataFolder / GetParam();
        Testing::DamageFile(file, "flip-middle");
        Testing::DamageFile(Files::GenerationOf(file), "empty");
    }
};

TEST_P(BothCopiesOfAFile, OffersTheCloudSaveUntilThePlayerHasChosen) {
    Play();
    DamageBoth();
    Testing::ExpectError("its last good copy is damaged too");
    EXPECT_EQ(RelaunchLoggingErrors().size(), 1u);
    const Files::Path file = dataFolder / GetParam();
    EXPECT_TRUE(Files::Exists(Aside(file)));
    EXPECT_TRUE(Files::Exists(Aside(Files::GenerationOf(file))));

    // Asked, and not answered: the next start asks again.
    std::optional<Response> answer;
    Saves().StartCheckCloudSaveCoroutine([&](Response response) { answer = response; }, {}, {});
    RunCloudSeconds(1);
    // The callback stays silent while the popup is open. Saving in that state must not upload
    // either, as the manifest shows after the relaunch.
    EXPECT_FALSE(answer);
    ASSERT_TRUE(PopupManager::Instance()->GetVisiblePopup<Popup_LoadFromCloud>());
    SaveAll();
    RunCloudSeconds(0.5);
    Relaunch();
    EXPECT_EQ(Manifest().dump(), cloudBefore);

    // The damage was remembered across the start, so the same question comes up although the files
    // on disk are whole again.
    Saves().StartCheckCloudSaveCoroutine([&](Response response) { answer = response; }, {}, {});
    RunCloudSeconds(1);
    const auto popup = PopupManager::Instance()->GetVisiblePopup<Popup_LoadFromCloud>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Manifest().dump(), cloudBefore);
    popup->LoadData();
    RunCloudSeconds(1);
    EXPECT_EQ(answer, Response::USER_CHOICE_GET_CLOUD);
    // These values can only have come from the cloud, as both local copies of a save were spoiled.
    // Choosing also ends the damaged state, so later starts need not ask.
    EXPECT_EQ(PlayerData::Instance()->Diamonds(), 4321);
    EXPECT_EQ(World().TierCount(), 17);
    EXPECT_FALSE(Saves().IsLocalSaveDamaged());
}

// Killed before any later save: the next start is no first one, which would wipe the files still whole.
TEST_P(BothCopiesOfAFile, StandsAgainAtOnceWithItsDamageRemembered) {
    Play();
    DamageBoth();
    Testing::ExpectError("its last good copy is damaged too");
    Relaunch();
    // Looks at the disk straight after the start, without saving or running further frames, since
    // the process could end here. The file and its generation must both be written anew and equal,
    // and the mark of the damage must be in the preferences file, not just in memory.
    EXPECT_TRUE(Files::Exists(dataFolder / GetParam()));
    EXPECT_TRUE(App().DataExists());
    EXPECT_NE(Files::Read(dataFolder / "preferences.json").find("DAMAGED_SAVE_KEY"), std::string::npos);
    EXPECT_EQ(Files::Read(dataFolder / GetParam()), Files::Read(Files::GenerationOf(dataFolder / GetParam())));
}

TEST_P(BothCopiesOfAFile, IsUploadedWhenThePlayerKeepsIt) {
    Play();
    DamageBoth();
    Testing::ExpectError("its last good copy is damaged too");
    Relaunch();
    std::optional<Response> answer;
    Saves().StartCheckCloudSaveCoroutine([&](Response response) { answer = response; }, {}, {});
    RunCloudSeconds(1);
    const auto popup = PopupManager::Instance()->GetVisiblePopup<Popup_LoadFromCloud>();
    ASSERT_TRUE(popup);
    // The opposite choice to LoadData: the local save replaces the cloud's, so here the manifest
    // has to change. The damaged state ends all the same.
    popup->OverrideData();
    RunCloudSeconds(1);
    EXPECT_EQ(answer, Response::USER_CHOICE_KEEP_LOCAL_SUCCESS);
    EXPECT_NE(Manifest().dump(), cloudBefore);
    EXPECT_FALSE(Saves().IsLocalSaveDamaged());
}

// Cuts the name at the dot, which a test name can't hold: timeData.dat gives timeData.
INSTANTIATE_TEST_SUITE_P(Saves, BothCopiesOfAFile, testing::ValuesIn(kSaves), [](const auto& info) {
    const std::string file = info.param;
    return file.substr(0, file.find('.'));
});

}  // namespace
}  // namespace Game
