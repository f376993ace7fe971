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
const char* const kFiles[] = {"appData.dat",   "playerData.dat", "statisticsData.dat",
                              "worldData.dat", "timeData.dat",   "preferences.json"};

// The game signed in, with its progress saved and in the cloud; then a file is damaged, and the game starts again.
class SaveDamageTest : public CloudSaveTest {
protected:
    // Leaves its mark in each of the five files.
    void Play() {
        App().RefreshCurrentAppVersion("43");
        PlayerData::Instance()->SetDiamonds(4321);
        StatisticsData::Instance()->SetBlocksHit(987);
        World().SetTierCount(17);
        Timers().SetLastPurchaseTime(Base::DateTime(2027, 1, 3, 8));
        ASSERT_EQ(Check(), Response::NO_SAVE_SUCCESS);
        RunCloudSeconds(0.5);
        SaveAll();
        saved = Marks();
        cloudBefore = Manifest().dump();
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
        const size_t before = Testing::Logged(Base::Log::Level::Error).size();
        Relaunch();
        const auto errors = Testing::Logged(Base::Log::Level::Error);
        return {errors.begin() + static_cast<ptrdiff_t>(before), errors.end()};
    }

    std::vector<std::string> Saved() const { return saved; }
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
    EXPECT_EQ(Files::Read(file), Files::Read(Files::GenerationOf(file)));

    EXPECT_EQ(Check(), Response::LOCAL_SAVE_MORE_RECENT);
    RunCloudSeconds(0.5);
    EXPECT_EQ(Manifest().dump(), cloudBefore);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<const char*, std::string_view>>& info) {
    const std::string file = std::get<0>(info.param);
    std::string damage(std::get<1>(info.param));
    std::ranges::replace(damage, '-', '_');
    return file.substr(0, file.find('.')) + "_" + damage;
}

INSTANTIATE_TEST_SUITE_P(Saves, EachDamageOfEachFile,
                         testing::Combine(testing::ValuesIn(kFiles), testing::ValuesIn(Testing::kFileDamages)),
                         CaseName);

class BothCopiesOfAFile : public SaveDamageTest, public testing::WithParamInterface<const char*> {
protected:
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
    EXPECT_FALSE(answer);
    ASSERT_TRUE(PopupManager::Instance()->GetVisiblePopup<Popup_LoadFromCloud>());
    SaveAll();
    RunCloudSeconds(0.5);
    Relaunch();
    EXPECT_EQ(Manifest().dump(), cloudBefore);

    Saves().StartCheckCloudSaveCoroutine([&](Response response) { answer = response; }, {}, {});
    RunCloudSeconds(1);
    const auto popup = PopupManager::Instance()->GetVisiblePopup<Popup_LoadFromCloud>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Manifest().dump(), cloudBefore);
    popup->LoadData();
    RunCloudSeconds(1);
    EXPECT_EQ(answer, Response::USER_CHOICE_GET_CLOUD);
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
    popup->OverrideData();
    RunCloudSeconds(1);
    EXPECT_EQ(answer, Response::USER_CHOICE_KEEP_LOCAL_SUCCESS);
    EXPECT_NE(Manifest().dump(), cloudBefore);
    EXPECT_FALSE(Saves().IsLocalSaveDamaged());
}

INSTANTIATE_TEST_SUITE_P(Saves, BothCopiesOfAFile, testing::ValuesIn(kSaves), [](const auto& info) {
    const std::string file = info.param;
    return file.substr(0, file.find('.'));
});

}  // namespace
}  // namespace Game
