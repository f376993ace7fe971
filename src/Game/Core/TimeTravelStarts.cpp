/*
 * Starts a time travel by four routes: free, by diamonds requested at once, by diamonds armed on a
 * button, or after a rewarded advert. Each route checks UnderWay first, and the diamond routes
 * check again in the payment callback, before anything is spent. The bonus routes record their
 * option in PlayerData before GameManager starts the travel, while the free route sets none.
 */
#include "Game/Core/TimeTravelStarts.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Shop/DiamondPayment.h"

namespace Game::TimeTravelStarts {

namespace {

constexpr int kAdvertOption = 1;
constexpr int kDiamondOption = 2;

// The screen is left before the travel starts. `leave` is called without a check, so an empty
// function would throw std::bad_function_call.
void Begin(const std::function<void()>& leave) {
    leave();
    GameManager::Instance()->StartTimeTravel();
}

}  // namespace

bool UnderWay() {
    return PlayerData::Instance()->IsTimeTravel();
}

int DiamondPrice() {
    return DesignData().GetGameParametersData()->timeTravelTesseractsBonus02Cost;
}

void Free(const std::function<void()>& leave) {
    if (!UnderWay())
        Begin(leave);
}

void WithDiamonds(const Engine::Component& requester, std::function<void()> leave, std::function<void()> started) {
    if (UnderWay())
        return;
    DiamondPayment::Of(requester).Request(DiamondPrice(),
                                          [leave = std::move(leave), started = std::move(started)](int price) {
                                              // Another route may have started a travel between
                                              // the request and this callback. Returning here
                                              // leaves the diamonds unspent and the option
                                              // unchanged.
                                              if (UnderWay())
                                                  return;
                                              PlayerData& player = *PlayerData::Instance();
                                              player.SetTimeTravelOption(kDiamondOption);
                                              leave();
                                              // Spends the price that the payment hands back
                                              // rather than asking DiamondPrice again, so the sum
                                              // charged is the one that was requested.
                                              player.SpendDiamonds(price, "popup_time_travel");
                                              player.SaveData();
                                              GameManager::Instance()->StartTimeTravel();
                                              // Unlike `leave`, `started` may be empty.
                                              if (started)
                                                  started();
                                          });
}

void ArmDiamondBonus(const Engine::Component& requester, int price, std::function<void()> leave) {
    if (UnderWay())
        return;
    DiamondPayment::Of(requester).Arm(price, [leave = std::move(leave)](int paid) {
        if (UnderWay())
            return;
        PlayerData& player = *PlayerData::Instance();
        player.SetTimeTravelOption(kDiamondOption);
        player.SpendDiamonds(paid, "popup_purchase_time_travel_bonus");
        player.SaveData();
        Begin(leave);
    });
}

void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded, const std::function<void()>& leave) {
    if (type != AdsManager::AdType::TesseractsBonus || !rewarded || UnderWay())
        return;
    PlayerData::Instance()->SetTimeTravelOption(kAdvertOption);
    Begin(leave);
}

}  // namespace Game::TimeTravelStarts
