/*
 * Checks the popups that can replace or delete a player's save. The cloud popup is covered in
 * three steps: the texts that describe the cloud save, the single answer that the player gives,
 * and the installing of the save into the player's data. The install is tested on the data
 * directly, without the popup. The delete popup is checked for starting locked at each showing,
 * including one that follows a showing where it was unlocked.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SavesTest.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_DeleteData.h"
#include "Game/Popups/System/Popup_LoadFromCloud.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/UI/EnhancedToggle.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {
namespace {

class CloudPopupsTest : public SavesTest {
protected:
    CloudPopupsTest() { Build(R"(<Canvas><PopupManager with="RectTransform"/><Toast/></Canvas>)"); }

    template <class T>
    T& Open() {
        T& popup = PopupManager::Instance()->OpenPopup<T>();
        RunSeconds(0.5);
        return popup;
    }
};

TEST_F(CloudPopupsTest, TheCloudColumnReadsEachValueOrItsDefault) {
    // The first dictionary is left empty, so every text must come from the second, the cloud's.
    const auto column = [](SaveDictionary data) {
        return Popup_LoadFromCloud::CloudColumn(DataInstance{SaveDictionary{}, std::move(data)});
    };
    // The expected text comes from the game's own number display, so the test follows its
    // settings. The later check against 0 makes sure that the number was really parsed.
    const std::string big =
        UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(Base::BigInteger::Parse("3000000000"));

    // Numbers are stored partly as text and partly as integers, and both must be read. The play
    // time of 3725 seconds is 1 hour, 2 minutes and 5 seconds. The first two parts of the date
    // change places and lose their leading zeros.
    const auto full = column({{"username", "Ada"},
                              {"focusLostDateTime", "03/09/2027 18:30:00"},
                              {"totalPlayTime", int64_t{3725}},
                              {"highestTierReached", "12345"},
                              {"diamonds", int64_t{1500}},
                              {"overallTesseractsEarned", "3000000000"}});
    EXPECT_EQ(full.username, "Ada");
    EXPECT_EQ(full.date, "9/3/2027");
    EXPECT_EQ(full.playTime, "1:02:05");
    EXPECT_EQ(full.highestTier, "12 345");
    EXPECT_EQ(full.diamonds, "1 500");
    EXPECT_EQ(full.tesseracts, big);
    EXPECT_NE(big, "0");

    // An empty name shows dashes, a text that is not a number counts as 0, and a missing date or
    // play time shows its default. The tesseracts are an integer here and text above: either form
    // is accepted.
    const auto empty = column({{"username", ""}, {"diamonds", "many"}, {"overallTesseractsEarned", int64_t{125}}});
    EXPECT_EQ(empty.username, "- - -");
    EXPECT_EQ(empty.date, "1/1/1");
    EXPECT_EQ(empty.playTime, Hollowpine::EnhancedUI::SecondsToColonTimer(0));
    EXPECT_EQ(empty.diamonds, "0");
    EXPECT_EQ(empty.tesseracts, "125");
}

TEST_F(CloudPopupsTest, EachAnswerRunsOnlyItsHandlerOnceAndTheCrossCancels) {
    std::vector<std::string> heard;
    const auto open = [&] {
        auto& popup = Open<Popup_LoadFromCloud>();
        popup.Init(
            DataInstance{SaveDictionary{}, SaveDictionary{}}, [&] { heard.push_back("load"); },
            [&] { heard.push_back("override"); }, [&] { heard.push_back("cancel"); });
        return Engine::Ref<Popup_LoadFromCloud>(&popup);
    };
    auto popup = open();
    // Two answers in a row: the first one counts and the second is ignored, so load is never
    // heard.
    popup->OverrideData();
    popup->LoadData();
    RunSeconds(0.5);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupVisible<Popup_LoadFromCloud>());

    popup = open();
    popup->CloseButtonClicked();
    RunSeconds(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"override", "cancel"}));
}

// The event's tutorial goes with the save's event: a save taken elsewhere, where it was done, does not teach it again.
TEST_F(CloudPopupsTest, InstallingACloudSaveNeverTakesTheTutorialBackAndKeepsItsEventTutorialFlag) {
    PlayerData& player = *PlayerData::Instance();
    std::vector<int> announced;
    PlayerData::OnUpdateFTUEState.Add(&*PopupManager::Instance(), [&](int state) { announced.push_back(state); });
    // The tutorial's progress keeps the higher of the two values: local 10 against cloud 5 stays
    // at 10, against cloud 15 it becomes 15. The event flag and the diamonds come from the cloud
    // in both cases.
    for (const auto& [local, cloud, after] : {std::tuple{10, 5, 10}, std::tuple{10, 15, 15}}) {
        const bool cloudTleFtue = cloud > local;
        player.ApplyFTUEState(local);
        // The local flag is set to the opposite of the cloud's, so that finding the cloud's value
        // afterwards proves it was installed.
        player.ApplyTleFTUEState(!cloudTleFtue);
        // Drops what the set-up itself announced, leaving only what the install announces.
        announced.clear();
        // Starts from the player's complete data and changes three entries, so everything else in
        // the cloud save is well formed.
        SaveDictionary all = player.GetDictionaryToSerialize();
        *all.Find("ftueState") = cloud;
        *all.Find("isTleFtueCompleted") = cloudTleFtue;
        *all.Find("diamonds") = 4321;
        DataInstance{App().GetDictionaryToSerialize(), all}.ApplyAllData();
        EXPECT_EQ(player.FtueState(), after);
        EXPECT_EQ(player.IsTLEFTUECompleted(), cloudTleFtue);
        EXPECT_EQ(player.Diamonds(), 4321);
        // When the cloud is behind, the last state announced must still be the local one, or
        // listeners would be left at the earlier step.
        if (cloud < local)
            EXPECT_EQ(announced.back(), local);
    }
}

TEST_F(CloudPopupsTest, TheDeleteButtonIsGreyedUntilTheToggleIsOnAtEveryShowing) {
    auto& popup = Open<Popup_DeleteData>();
    auto& group = *popup.Owner().Find("deleteButton")->Get<Engine::CanvasGroup>();
    auto& toggle = *popup.Owner().Find("confirmToggle")->Get<Hollowpine::EnhancedToggle>();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    EXPECT_FALSE(group.blocksRaycasts);
    toggle.SetToggle(true, true);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.blocksRaycasts);

    // Closed with the toggle on, so the second showing has something to reset. The objects are
    // looked up again from the popup that this opening returns.
    popup.HidePopup();
    RunSeconds(0.5);
    auto& again = Open<Popup_DeleteData>();
    auto& groupAgain = *again.Owner().Find("deleteButton")->Get<Engine::CanvasGroup>();
    EXPECT_FALSE(again.Owner().Find("confirmToggle")->Get<Hollowpine::EnhancedToggle>()->IsOn());
    EXPECT_FLOAT_EQ(groupAgain.Alpha(), 0.25f);
}

}  // namespace
}  // namespace Game
