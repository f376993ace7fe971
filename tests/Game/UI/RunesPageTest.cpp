/*
 * Checks how runes are unlocked, announced and upgraded, seen from the runes page, its slot in the
 * bottom bar and the rune popup. Events such as a claimed milestone are raised by hand, and the
 * results are read from the titan's animator state, the slot's warning or the order in which other
 * events are heard. Runes, tesseracts and events are shared with the rest of the game, so handlers
 * that refer to locals are taken off before a test ends.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Controls/Button.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Runes/Popup_Rune.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/UI/Runes/Page_Runes.h"
#include "Game/UI/ShellTest.h"

namespace Game {
namespace {

class RunesPageTest : public ShellTest {
protected:
    static Base::Ref<RuneStat> Rune(int ID) { return RunesList::Instance()->GetRuneByID(ID); }
    static std::string_view TitanLook() { return The<Engine::Animator>("runeTitan").CurrentState(); }
};

TEST_F(RunesPageTest, AMilestoneUnlocksAnyRuneAndThePageRevealsItWhenItIsSeen) {
    EXPECT_EQ(TitanLook(), "Locked");
    // Reaching the tier makes the milestone claimable, which is not yet the rune itself.
    Statistics().SetHighestTierReached(7);
    RunSeconds(0.1);
    EXPECT_EQ(TitanLook(), "Claimable");

    for (const auto& rune : RunesList::Instance()->RuneStats()) {
        MetaReward::onRuneUnlocked.Raise(static_cast<RuneStatsEnum::RUNE>(rune->ID()));
        // Raised twice on purpose: the repeat must neither fail nor lift the rune to level 2.
        MetaReward::onRuneUnlocked.Raise(static_cast<RuneStatsEnum::RUNE>(rune->ID()));
        EXPECT_EQ(rune->Level(), 1) << rune->DataRuneName();
    }
    RunSeconds(1);
    // The rune is owned by now, but the page has not been looked at, so the titan keeps its old
    // look until the page comes up below.
    EXPECT_EQ(TitanLook(), "Claimable");

    Panel().Unlocked();
    Slot(PagesPanel::kRunesPage).Click();
    RunSeconds(2);
    EXPECT_EQ(TitanLook(), "Claimed");
}

TEST_F(RunesPageTest, AClaimedRuneMilestoneMarksTheSlotAndOthersDoNot) {
    const auto milestones = DesignData().GetMetagoalRewardDataContainer();
    const MetagoalRewardData* runeMilestone =
        milestones->GetRuneStatMetagoalRewardData(RuneStatsEnum::RUNE::RuneStat_00_Titan);
    const MetagoalRewardData* powerUpMilestone = milestones->GetPowerUpMetagoalRewardData(PowerUpID::Meteor);
    // The second milestone must carry no rune, or it would mark the slot rightly and the
    // comparison would be worthless.
    ASSERT_TRUE(runeMilestone && powerUpMilestone && !powerUpMilestone->HasAnyRuneFeature());
    Panel().Unlocked();
    BottomBarSlot& slot = Slot(PagesPanel::kRunesPage);
    // Starts from a cleared slot. The milestone without a rune goes first, since after the other
    // the warning would already stand.
    slot.SetWarningVisibility(false);

    Popup_Metagoal::onMetagoalRewardClaimed.Raise(*powerUpMilestone);
    EXPECT_FALSE(slot.WarningVisible());
    Popup_Metagoal::onMetagoalRewardClaimed.Raise(*runeMilestone);
    EXPECT_TRUE(slot.WarningVisible());
}

TEST_F(RunesPageTest, AnAutomaticUpgradeBuysTheCheapestAndAnnouncesEachChangeOnce) {
    Rune(0)->SetLevel(1);
    Rune(2)->SetLevel(1);
    // The first three sums are the prices of exactly three upgrades, 24 being Titan's first as the
    // last test pays it. The remaining 5 buy nothing more.
    Player().SetTesseracts(24 + 30 + 57 + 5);
    std::vector<std::string> heard;
    RuneStat::onRuneUpgraded.Add(&listener, [&](RuneStat& rune, int levels, bool, const std::string& source) {
        heard.push_back(fmt::format("{} +{} {}", rune.DataRuneName(), levels, source));
    });
    PlayerData::onTesseractsChanged.Add(&listener, [&] { heard.push_back("tesseracts"); });

    // The first call spends all it can, and the second finds too little and must stay silent.
    // Titan's two levels are told as one change, and the tesseracts once at the end, not once per
    // upgrade.
    The<Page_Runes>("Page_Runes").AutoUpgradeRunes();
    The<Page_Runes>("Page_Runes").AutoUpgradeRunes();
    EXPECT_EQ(heard, (std::vector<std::string>{"Titan +2 auto_upgrade", "Gold +1 auto_upgrade", "tesseracts"}));
    EXPECT_EQ(Player().Tesseracts(), 5);
    PlayerData::onTesseractsChanged.RemoveAll(&listener);
    RuneStat::onRuneUpgraded.RemoveAll(&listener);
}

TEST_F(RunesPageTest, ThePopupKeepsItsRuneWhileItIsPushedOut) {
    Rune(0)->SetLevel(1);
    // Exactly the price of one upgrade, so a successful one leaves 0.
    Player().SetTesseracts(24);
    Popup_Rune& popup = PopupManager::Instance()->OpenPopup<Popup_Rune>();
    popup.Init(Rune(0));
    RunSeconds(1);
    Popup& other = PopupManager::Instance()->OpenPopup(PopupTypeEnum::Popup_QuitAppConfirmation);
    // A popup that does not stack pushes the open one out. Were it stackable, the rune popup would
    // simply stay beneath it and nothing would be tested.
    ASSERT_FALSE(other.Stackable());
    RunSeconds(1);
    other.HidePopup();
    RunSeconds(1);

    // Init is not called again after the return, so the popup must still know its rune for the
    // upgrade to reach it.
    popup.UpgradeRuneButtonClicked();
    EXPECT_EQ(Rune(0)->Level(), 2);
    EXPECT_EQ(Player().Tesseracts(), 0);
}

}  // namespace
}  // namespace Game
