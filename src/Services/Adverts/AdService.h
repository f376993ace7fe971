#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Services {

struct AdImpression {
    double revenue = 0;
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
};

// Whoever supplies the adverts. It keeps a rewarded video ready by itself, and loads an interstitial when asked.
// Events come on the main thread. A show raises opened, impression, rewarded (if earned) and closed, or else fails.
class AdService : public Engine::Behaviour {
public:
    Base::Event<bool> onRewardedAvailabilityChanged;
    Base::Event<> onRewardedOpened, onRewarded, onRewardedClosed;
    Base::Event<int, std::string> onRewardedShowFailed;  // error code and description
    Base::Event<> onInterstitialReady, onInterstitialLoadFailed, onInterstitialShowFailed;
    Base::Event<> onInterstitialOpened, onInterstitialClicked, onInterstitialClosed;
    Base::Event<AdImpression> onImpression;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual void ShowRewardedVideo() = 0;
    // Is answered in a later frame.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void SetPaused(bool paused) = 0;

    // What the supplier may do with the player's data.
    struct Privacy {
        std::vector<std::pair<std::string, std::string>> metadata;
        bool consent = false;
    };
    Privacy privacy;

    DESCRIBE(AdService, Engine::Behaviour)
};

}  // namespace Services
