#include "Game/Data/Player/PlayerData.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Services/AppPlatform/RemoteConfig.h"
#include "play/driver/Driver.h"

namespace Play {
namespace {

using Game::AdsManager;

// Gives a diamond for an advert, in a scene without the splash.
class AdvertStall : public Engine::Behaviour {
    void Start() override {
        AdsManager::Instance()->Initialize();
        AdsManager::onRewardedAdClosed.Add(this, [](AdsManager::AdType type, bool rewarded) {
            Game::PlayerData& player = *Game::PlayerData::Instance();
            if (type == AdsManager::AdType::Shop_FreeDiamondsOffer && rewarded)
                player.SetDiamonds(player.Diamonds() + 1);
        });
    }
};

REGISTER(AdvertStall)

void ActivateRemoteValue(Driver&, Arguments& arguments) {
    const std::string key(arguments.Word());
    // The rest of the line, as a value may be JSON with spaces in it.
    Services::RemoteConfig::Activate(key, arguments.Rest());
}

AT_STARTUP(AddCommand("remote", ActivateRemoteValue));

}  // namespace
}  // namespace Play
