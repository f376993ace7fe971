/*
 * Turns a number of seconds into a clock text whose format depends on the largest unit reached.
 */
#include "Game/Popups/Statistics/StatisticsTexts.h"

#include "Hollowpine/Maths/EnhancedMath.h"

#include <fmt/format.h>

namespace Game::StatisticsTexts {

std::string PlayTimeText(int totalSeconds) {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    Hollowpine::EnhancedMath::SecondsToDayTime(totalSeconds, days, hours, minutes, seconds);
    // Only the leading unit goes unpadded, and zeros after it are kept: 7205 seconds is 2 hours, 0
    // minutes, 5 seconds, so "2:00:05".
    if (days >= 1)
        return fmt::format("{}:{:02}:{:02}:{:02}", days, hours, minutes, seconds);
    if (hours >= 1)
        return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    if (minutes >= 1)
        return fmt::format("{}:{:02}", minutes, seconds);
    return std::to_string(seconds);
}

}  // namespace Game::StatisticsTexts
