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

// What a rewarded video pays, as the supplier's placement names it.
struct AdPlacement {
    std::string rewardName;
    int rewardAmount = 0;
};

// The advert units that a supplier is started for.
enum class AdUnits { All, RewardedVideoOnly };

// Whoever supplies the adverts. It keeps a rewarded video ready by itself, and loads an interstitial when asked.
// Events come on the main thread. A show raises opened, impression, rewarded (if earned) and closed, or else fails.
//
// A demand-only rewarded video is one of a named instance of one network, loaded only when asked; its events carry
// the instance's id.
class AdService : public Engine::Behaviour {
public:
    Base::Event<bool> onRewardedAvailabilityChanged;
    Base::Event<> onRewardedOpened, onRewarded, onRewardedClosed;
    Base::Event<> onRewardedStarted, onRewardedEnded;  // the video itself, inside opened and closed
    Base::Event<AdPlacement> onRewardedPlacement;      // with onRewarded, what it pays
    Base::Event<AdPlacement> onRewardedClicked;
    Base::Event<int, std::string> onRewardedShowFailed;  // error code and description
    Base::Event<std::string> onDemandOnlyLoaded, onDemandOnlyOpened, onDemandOnlyRewarded, onDemandOnlyClosed,
        onDemandOnlyClicked;
    Base::Event<std::string, int, std::string> onDemandOnlyLoadFailed, onDemandOnlyShowFailed;  // id, code, text
    Base::Event<> onInterstitialReady, onInterstitialLoadFailed, onInterstitialShowFailed;
    Base::Event<> onInterstitialOpened, onInterstitialClicked, onInterstitialClosed;
    Base::Event<AdImpression> onImpression;

    virtual void Initialize(const std::string& appKey, AdUnits units = AdUnits::All) = 0;
    // Logs whether the supplier is set up whole.
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    // Is answered in a later frame.
    virtual void LoadDemandOnlyRewardedVideo(const std::string& instanceId) = 0;
    virtual bool IsDemandOnlyRewardedVideoAvailable(const std::string& instanceId) const = 0;
    virtual void ShowDemandOnlyRewardedVideo(const std::string& instanceId) = 0;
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
