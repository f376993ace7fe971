#pragma once

#include "Game/Online/Adverts/AdsManager.h"

#include <functional>

namespace Engine {
class Component;
}

// The ways a player starts a time travel, shared by the time-travel page and its popup. None acts while a time travel
// is under way: a second start would claim the milestones again and charge for nothing, and both screens hear the same
// advert. `leave` closes the screen that the start came from.
namespace Game::TimeTravelStarts {

bool UnderWay();
int DiamondPrice();

void Free(const std::function<void()>& leave);
// Asks for the diamond bonus's price through the requester's payment, then starts with that bonus; `started` follows.
void WithDiamonds(const Engine::Component& requester, std::function<void()> leave, std::function<void()> started);
// The press of the diamond button, which asks by itself.
void ArmDiamondBonus(const Engine::Component& requester, int price, std::function<void()> leave);
// The advert of the tesseract bonus, watched to the end.
void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded, const std::function<void()>& leave);

}  // namespace Game::TimeTravelStarts
