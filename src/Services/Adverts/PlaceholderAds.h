/*
 * Declares an advert supplier that runs wholly inside the game. Requests start routines that
 * answer through the events of AdService, while the availability queries just read the state those
 * routines leave behind. The card and its parts are used without a null check, so they must be set
 * before the first update.
 */
#pragma once

#include "Services/Adverts/AdService.h"

#include <set>

namespace Services {

// The adverts of a desktop: a card that counts down over everything, and takes all touches and keys meanwhile.
class PlaceholderAds : public AdService {
public:
    void Initialize(const std::string& appKey, AdUnits units) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo() override;
    void LoadDemandOnlyRewardedVideo(const std::string& instanceId) override;
    bool IsDemandOnlyRewardedVideoAvailable(const std::string& instanceId) const override {
        return loadedInstances.contains(instanceId);
    }
    void ShowDemandOnlyRewardedVideo(const std::string& instanceId) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override;
    // Holds the countdown where it is; the card stays up and can still be skipped.
    void SetPaused(bool paused) override { isPaused = paused; }

    // Ends the advert early, and forfeits its reward.
    void Skip() { skipped = true; }

    // For tests. Each spoils one request.
    bool failNextLoad = false;
    // Any value but 0 fails the next show and is passed on as its error code, except for
    // interstitials, whose failure event carries none.
    int nextShowError = 0;

private:
    void Update() override;
    Engine::Routine AnnounceAvailability();
    Engine::Routine AnswerLoad();
    Engine::Routine AnswerDemandOnlyLoad(std::string instanceId);
    Engine::Routine PlayRewardedVideo();
    Engine::Routine PlayDemandOnlyVideo(std::string instanceId);
    Engine::Routine PlayInterstitial();
    void OpenCard(bool isRewarded);
    Engine::Routine CountDown(std::string adUnit);

    Engine::Ref<Engine::SceneObject> card;
    Engine::Ref<Engine::SceneObject> rewardNote;
    Engine::Ref<Engine::Label> secondsText;
    Engine::Ref<Engine::RectTransform> progressFill;
    // In seconds; at 0 the card closes without counting.
    float duration = 3;
    bool interstitialReady = false;
    bool rewardedAvailable = false;
    bool interstitialsServed = true;
    // Loaded and not yet shown; a show takes its instance out.
    std::set<std::string> loadedInstances;
    // Tells the routines after the countdown whether to withhold the reward.
    bool skipped = false;
    bool isPaused = false;

    DESCRIBE(PlaceholderAds, AdService, card, rewardNote, secondsText, progressFill, duration, failNextLoad,
             nextShowError, Skip)
};

}  // namespace Services
