/*
 * Checks the two text formats of the shop tiles, countdowns and percentages, by tables of values
 * and expected strings.
 */
#include "Game/UI/Shop/ShopTileTexts.h"

#include <gtest/gtest.h>

namespace Game::ShopTileTexts {
namespace {

// Hours do not roll over into days, so 30 hours stay "30", and a fraction of a second is cut off:
// 59.9 gives 59.
TEST(ShopTileTextsTest, ACountdownCountsAllItsHoursAndPadsTheRest) {
    const struct {
        double seconds;
        std::string_view text;
    } cases[] = {
        {0, "00:00:00h"},
        {30 * 3600 + 5 * 60 + 9, "30:05:09h"},
        {26 * 3600 + 3 * 60 + 4, "26:03:04h"},
        {100 * 3600 + 59, "100:00:59h"},
        {59.9, "00:00:59h"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PromotionCountdown(Base::TimeSpan::FromSeconds(each.seconds)), each.text) << each.seconds;
}

// 0.12345 is 12.345 percent and becomes 12.34; trailing zeros are dropped, as in "12.5%".
TEST(ShopTileTextsTest, AChanceKeepsTwoDecimalsAndHalvesGoToEven) {
    const struct {
        float chance;
        std::string_view text;
    } cases[] = {
        {0.005f, "0.5%"}, {0.12345f, "12.34%"}, {0.125f, "12.5%"}, {0.03f, "3%"}, {1, "100%"}, {0, "0%"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PercentText(UnlockChancePercent(each.chance)), each.text) << each.chance;
}

}  // namespace
}  // namespace Game::ShopTileTexts
