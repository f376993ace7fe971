#include "Game/UI/Shop/ShopTileTexts.h"

#include "Base/Maths.h"

#include <fmt/format.h>

#include <cmath>

namespace Game::ShopTileTexts {

std::string PromotionCountdown(Base::TimeSpan remaining) {
    return fmt::format("{:02}:{:02}:{:02}h", Base::TruncateToInt(remaining.TotalHours()), remaining.Minutes(),
                       remaining.Seconds());
}

float UnlockChancePercent(float chance) {
    // In single precision all the way, so that a chance read from the data rounds as it is displayed.
    const float hundredths = chance * 100.0f * 100.0f;
    return std::nearbyint(hundredths) / 100.0f;
}

std::string PercentText(float percent) {
    return fmt::format("{}%", percent);
}

}  // namespace Game::ShopTileTexts
