#include "Engine/UI/Image.h"
#include "Game/Data/PlayerStat.h"
#include "Game/UI/ShellTest.h"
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
    Base::BigInteger total = Player().Gold();
    for (const auto& price : pricesPaid)
        total += price;
    EXPECT_EQ(total, 5000);
    EXPECT_FALSE(Upgrades().HasAnyUpgradeAvailable());
    EXPECT_EQ(TextOf("overlayText"), fmt::format("{} upgrades bought", pricesPaid.size()));
    EXPECT_EQ(The<Engine::Image>("swipePower/face").color, UIParameters::Instance()->buttonColorGray);
    EXPECT_LT(The<Engine::Label>("swipePower/upgradeButton/label").color.g, 0.5f);
}

TEST_F(UpgradesTest, PassesOverAFullStatAndGivesATieToTheEarlierPanel) {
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
    EXPECT_EQ(Upgrades().PurchaseCheapestPetUpgrade(), Base::BigInteger(40));
    EXPECT_EQ(Player().Gold(), 60);
    EXPECT_EQ(Upgrades().PurchaseCheapestUpgrade(), Base::BigInteger(5));

    Player().SetGold(3);
    EXPECT_EQ(Upgrades().PurchaseCheapestPlayerUpgrade(), std::nullopt);
    EXPECT_EQ(Player().Gold(), 3);
}

TEST_F(UpgradesTest, AFreeLevelIsCountedAndShownAndEndsTheRun) {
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
    EXPECT_THAT(reports, testing::ElementsAre(testing::StartsWith("powerUp1PowerValue +")));

    The<InfoButton>("meteor/infoButton").InfoButtonClicked();
    EXPECT_TRUE(InfoPanel::Instance()->IsVisible());
    EXPECT_THAT(TextOf("infoText"), testing::HasSubstr("meteor"));
}

}  // namespace
}  // namespace Game
