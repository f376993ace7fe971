/*
 * Checks a stat built from design data: its level changes and the callbacks they raise, the values
 * and prices that come from formula texts, and the texts it writes for numbers. The fixture
 * applies one set of design data to one stat, and a test that edits the data applies it again
 * before it looks at the stat.
 */
#include "Game/Data/PlayerStat.h"

#include "Base/Reflection/Json.h"
#include "Support/Engine/EngineTest.h"

namespace Game {
namespace {

struct PlayerStatTest : Testing::EngineTest {
    PlayerStatTest() { stat.ApplyPlayerStatData(data); }

    PlayerStatData data{.valuePrefix = "+",
                        .valueSuffix = "%",
                        ._maxLevel = 20,
                        ._valueProgressionExpression = "level * 2",
                        ._priceProgressionExpression = "10 ^ level"};
    PlayerStat stat;
};

TEST_F(PlayerStatTest, LevelsAreClampedAndAlwaysAnnounced) {
    std::string trace;
    stat.onLevelChanged.Add(&stat, [&] { trace += fmt::format("level {}; ", stat.Level()); });
    PlayerStat::onPlayerStatUpgraded.Add(&stat, [&](const PlayerStat&, int count, bool isAuto, std::string context) {
        trace += fmt::format("{} {} {}; ", count, isAuto, context);
    });
    // The level is already 1 and stays there, yet the level callback still runs. The upgrade
    // callback does not.
    stat.DecreaseLevel();
    stat.IncreaseLevel("page", true);
    // 2 + 25 passes the maximum, so the level stops at 20, while the upgrade callback reports the
    // 25 asked for.
    stat.AddLevel(25, "gift");
    EXPECT_EQ(trace, "level 1; level 2; 1 true page; level 20; 25 false gift; ");
    EXPECT_TRUE(stat.IsMaxLevel());

    stat.SetMaxLevel(-3);
    // StoreLevel keeps 500 as given, with no clamping.
    stat.StoreLevel(500);
    EXPECT_EQ(stat.Level(), 500);
    EXPECT_FALSE(stat.IsMaxLevel());
}

TEST_F(PlayerStatTest, AFormulaInUseOutlastsANewText) {
    stat.SetLevel(3);
    EXPECT_EQ(stat.GetIntValueAtCurrentLevel(), 6);
    EXPECT_EQ(stat.GetPriceAtCurrentLevel(), 1000);
    data._valueProgressionExpression = "0";
    stat.ApplyPlayerStatData(data);
    // The first formula still answers: level 4 gives 4 * 2 = 8, where the new text would give 0.
    EXPECT_EQ(stat.GetFloatValueAtNextLevel(), 8);
}

TEST_F(PlayerStatTest, GivesBackTheDesignItWasGivenUnderItsOwnID) {
    stat.ID = 7;
    data.ID = 3;
    data.statType = PlayerStat::StatType::Float;
    stat.ApplyPlayerStatData(data);
    const PlayerStatData expected{7, "", "", "+", "%", PlayerStat::StatType::Float, 20, "level * 2", "10 ^ level", 1};
    EXPECT_EQ(Base::ToJson(stat.GeneratePlayerStatData()), Base::ToJson(expected));
}

TEST_F(PlayerStatTest, WritesItsValues) {
    EXPECT_EQ(stat.GetValueText(1234567), "+1 234 567%");
    // The digits are cut, not rounded, or this would read 2M.
    EXPECT_EQ(stat.GetBigValueText(1999999), "+1.999M%");
    EXPECT_EQ(stat.GetFloatValueText(12345.5f), "+1 2345,5%");
}

}  // namespace
}  // namespace Game
