#pragma once

#include <string>

namespace Game::StatisticsTexts {

// The time played, down to the second, with no more units than it needs: "59", "1:01", "1:00:00", "1:01:01:01".
std::string PlayTimeText(int totalSeconds);

}  // namespace Game::StatisticsTexts
