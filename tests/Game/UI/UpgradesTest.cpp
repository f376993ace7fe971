/*
 * Drives the upgrades page against the player's stats and checks which levels it buys, in what
 * order, and how the cards show the result. A test sets gold and prices, calls a purchase method
 * of the page, then reads the gold left, the labels and what the fixture recorded. The fixture
 * listens to the event raised when a stat is upgraded and keeps automatic single levels apart from
 * the reports.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Game/Data/PlayerStat.h"
#include "Game/UI/ShellTest.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Upgrades/Page_Upgrades.h"
#include "Game/UI/Upgrades/UIPowerUpUpgradePanel.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"

namespace Game {
namespace {

class UpgradesTest : public ShellTest {
protected:
    UpgradesTest() {
        PlayerStat::onPlayerStatUpgraded.Add(
            &listener, [this](const PlayerStat& stat, int levels, bool isAuto, const std::string& source) {
                // The event comes after the level has gone up, so the price just paid is that of
                // the level before: a stat now at level 2 was bought at the price of level 1.
                if (isAuto)
                    pricesPaid.push_back(stat.GetPriceAtLevel(stat.Level() - 1));
                else
                    reports.push_back(fmt::format("{} +{} {}", stat.AssetName(), levels, source));
            });
    }

    static Page_Upgrades& Upgrades() { return The<Page_Upgrades>("Page_Upgrades"); }

    // Has the panel sell its stat at that price, whatever the level.
    static void FixPrice(PlayerStat& stat, const std::string& price) {
        stat.PriceExpression() = Formulon::Expression(price);
        stat.SetLevel(stat.Level());
    }

    std::vector<Base::BigInteger> pricesPaid;
    std::vector<std::string> reports;
};

TEST(UpgradeDiscount, CountsWholeTenthsAndNeverGoesBelowZero) {
    // The discount is cut to tenths of a percent first: 12.34 counts as 12.3, so 1000 loses 123
    // and gives 877. The result is rounded down, so 10 comes to 8.77 and gives 8. A negative
    // discount changes nothing, and one above 100 stops at a price of zero.
    const std::tuple<int, float, int> cases[] = {{1000, 0, 1000}, {1000, -5, 1000}, {1000, 12.34f, 877},
                                                 {10, 12.34f, 8}, {1000, 100, 0},   {1000, 250, 0}};
    for (const auto& [price, discount, expected] : cases)
        EXPECT_EQ(UIUpgradePanel::ApplyDiscount(price, discount), expected) << price << " less " << discount;
}

TEST_F(UpgradesTest, BuysCheapestFirstAndCountsWhatItBought) {
    Player().SetGold(5000);
    Upgrades().AutoPurchaseAllUpgrades();

    ASSERT_GT(pricesPaid.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(pricesPaid));
    // The gold left and the prices paid must add up to the 5000 at the start, so no level was
    // charged twice or given away.
    Base::BigInteger total = Player().Gold();
    for (const auto& price : pricesPaid)
        total += price;
    EXPECT_EQ(total, 5000);
    EXPECT_FALSE(Upgrades().HasAnyUpgradeAvailable());
    EXPECT_EQ(TextOf("overlayText"), fmt::format("{} upgrades bought", pricesPaid.size()));
    EXPECT_EQ(The<Engine::Image>("swipePower/face").color, UIParameters::Instance()->buttonColorGray);
    // Red shows as a low green channel: #FF5A6E has about 0.35, while white has 1.
    EXPECT_LT(The<Engine::Label>("swipePower/upgradeButton/label").color.g, 0.5f);
}

// The tutorial keeps the gold for the pet's upgrade: the swipe's cards wear a lock in soft ink, as other locks do,
// and never the red of too little gold, which stays for a card that is really out of reach.
TEST_F(UpgradesTest, ACardHeldByTheTutorialWearsALockAndNotTheRedOfTooLittleGold) {
    FixPrice(*Player().SwipePower(), "2400");
    FixPrice(*Player().PetsDamagesMultiplier(), "800");
    const auto look = [](const char* card) {
        const Engine::Label& price = The<Engine::Label>(fmt::format("{}/upgradeButton/label", card));
        return fmt::format("{} {}",
                           The<Engine::Image>(fmt::format("{}/upgradeButton/icon", card)).GetSprite()->AssetName(),
                           price.color.ToString());
    };
    const auto enter = [](FTUEState state) {
        Player().SetFTUEState(static_cast<int>(state));
        FTUE::onFTUEStateChanged.Raise(state);
    };
    // The columns are state, gold, swipe card and pet card. At prices of 2400 and 800, 8700 gold
    // pays for either card and 500 for neither, so the locks in the first two rows come from the
    // state and not from the gold.
    const std::tuple<FTUEState, int, const char*, const char*> cases[] = {
        {FTUEState::UpgradeCompanion, 8700, "lock #B9B5EEFF", "coin #FFFFFFFF"},
        {FTUEState::UpgradeCompanion, 500, "lock #B9B5EEFF", "coin #FF5A6EFF"},
        {FTUEState::ReachTier4, 8700, "coin #FFFFFFFF", "coin #FFFFFFFF"},
        {FTUEState::ReachTier4, 500, "coin #FF5A6EFF", "coin #FF5A6EFF"},
    };
    for (const auto& [state, gold, swipe, pets] : cases) {
        SCOPED_TRACE(fmt::format("{} gold in state {}", gold, static_cast<int>(state)));
        enter(state);
        Player().SetGold(gold);
        RunFrames();
        EXPECT_EQ(look("swipePower"), swipe);
        EXPECT_EQ(look("petDamage"), pets);
    }
}

TEST_F(UpgradesTest, PassesOverAFullStatAndGivesATieToTheEarlierPanel) {
    // Stats start at level 1, so this maximum makes swipe power full from the outset. The 15 gold
    // buys two levels at 7 and leaves 1. As the fixed price does not rise, critical strength wins
    // the tie twice, and the run reports both levels at once.
    Player().SwipePower()->SetMaxLevel(1);
    for (const auto& stat : {Player().SwipePower(), Player().CriticalStrength(), Player().PetsDamagesMultiplier()})
        FixPrice(*stat, "7");
    Player().SetGold(15);
    Upgrades().AutoPurchaseAllUpgrades();

    EXPECT_THAT(reports, testing::ElementsAre("criticalStrength +2 auto_purchase_all"));
    EXPECT_TRUE(The<Engine::Label>("swipePower/maxLevelText").IsActiveAndEnabled());
}

TEST_F(UpgradesTest, OnePurchaseBuysOneLevelOfItsCategoryAndGivesWhatItCost) {
    FixPrice(*Player().PetsDamagesMultiplier(), "40");
    FixPrice(*Player().SwipePower(), "5");
    Player().SetGold(100);
    // The pet upgrade is bought at 40 although swipe power costs 5, because this call keeps to its
    // category. The next call does not, and finds the 5.
    EXPECT_EQ(Upgrades().PurchaseCheapestPetUpgrade(), Base::BigInteger(40));
    EXPECT_EQ(Player().Gold(), 60);
    EXPECT_EQ(Upgrades().PurchaseCheapestUpgrade(), Base::BigInteger(5));

    Player().SetGold(3);
    EXPECT_EQ(Upgrades().PurchaseCheapestPlayerUpgrade(), std::nullopt);
    EXPECT_EQ(Player().Gold(), 3);
}

TEST_F(UpgradesTest, AFreeLevelIsCountedAndShownAndEndsTheRun) {
    // A price fixed at 0 stays within reach whatever has been spent, so a run that went on for as
    // long as it could pay would never end.
    FixPrice(*Player().SwipePower(), "0");
    Upgrades().AutoPurchasePlayerUpgrades();

    EXPECT_THAT(reports, testing::ElementsAre("swipePower +1 auto_purchase_swipe"));
    EXPECT_EQ(TextOf("overlayText"), "1 swipe upgrade bought");
    EXPECT_EQ(TextOf("swipePower/levelText"), "Level 2");
}

TEST_F(UpgradesTest, APowerUpIsSoldAndExplainedOnceItIsUnlocked) {
    Player().SetGold(100000);
    EXPECT_EQ(Upgrades().PurchaseCheapestPowerUpUpgrade(), std::nullopt);
    Upgrades().AutoPurchasePowerUpUpgrades();
    EXPECT_EQ(TextOf("overlayText"), "0 power-up upgrade bought");

    Player().SetPowerUpSavableData({.ID = static_cast<int>(PowerUpID::Meteor), .IsUnlocked = true});
    The<UIPowerUpUpgradePanel>("meteor").OnPowerUpUnlocked(PowerUpID::Meteor);
    Upgrades().AutoPurchasePowerUpUpgrades();
    // The number of levels depends on the stat's own prices, so just the start of the report is
    // fixed. A single entry also shows that the run made while the power-up was locked reported
    // nothing.
    EXPECT_THAT(reports, testing::ElementsAre(testing::StartsWith("powerUp1PowerValue +")));

    The<InfoButton>("meteor/infoButton").InfoButtonClicked();
    EXPECT_TRUE(InfoPanel::Instance()->IsVisible());
    EXPECT_THAT(TextOf("infoText"), testing::HasSubstr("meteor"));
}

}  // namespace
}  // namespace Game
