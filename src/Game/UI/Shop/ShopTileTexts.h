#pragma once

#include "Base/TimeSpan.h"

#include <string>

// The numbers that the shop's tiles and promotion screens write.
namespace Game::ShopTileTexts {

// "30:05:09h": whole hours, however many, then minutes and seconds.
std::string PromotionCountdown(Base::TimeSpan remaining);

// A chance from 0 to 1 as a percentage with at most two decimals, rounded half to even: 0.12345 gives 12.34.
float UnlockChancePercent(float chance);
// "12.5%", "3%".
std::string PercentText(float percent);

}  // namespace Game::ShopTileTexts
