/*
 * Plays rewarded videos and tells listeners whether the reward was earned. The service's
 * availability events set the status, which is announced a frame later. A press on an ad button
 * collects the reward at once for a player whose adverts are removed, and otherwise shows the
 * video. While a video runs, rewardCollected notes whether the service granted the reward, and the
 * close passes that on. userCall marks an attempt as the player's own, which decides whether a
 * failure puts a message on screen.
 */
#include "Game/Online/Adverts/AdsManager.h"

#include "Base/Log.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/OverlayText.h"
#include "QZR/Localization/Localization.h"

namespace Game {

namespace Log = Base::Log;

namespace {

constexpr int kNetworkErrors[] = {508, 509, 520};
constexpr int kServiceStuckError = 1022;
constexpr int kNothingToShowError = 1023;

}  // namespace

void AdsManager::ListenToRewardedVideos() {
    service->onRewardedAvailabilityChanged.Add(this, [this](bool available) {
        isRewardedVideoAvailable = available;
        SetRewardedAdStatus(available ? AdStatus::Loaded : AdStatus::Idle);
    });
    service->onRewardedOpened.Add(this, [this] {
        rewardedAdVisible = true;
        rewardCollected = false;
        onRewardedAdStarted.Raise(currentlyShownAdType);
    });
    // The reward is only noted here; listeners hear of it when the video closes.
    service->onRewarded.Add(this, [this] { rewardCollected = true; });
    service->onRewardedClosed.Add(this, &AdsManager::OnRewardedVideoClosed);
    service->onRewardedShowFailed.Add(this, &AdsManager::OnRewardedVideoShowFailed);
}

void AdsManager::SetRewardedAdStatus(AdStatus status) {
    rewardedAdStatus = status;
    // Each set starts its own routine, and each routine reads the status after its wait. Setting
    // Loading and then Loaded within one frame announces Loaded twice and Loading not at all.
    StartRoutine(AnnounceRewardedAdStatus());
}

Engine::Routine AdsManager::AnnounceRewardedAdStatus() {
    co_await NextFrame{};
    switch (rewardedAdStatus) {
    case AdStatus::Idle: onRewardedAdPending.Raise(); break;
    case AdStatus::Loading: onRewardedAdLoading.Raise(); break;
    case AdStatus::Loaded: onRewardedAdLoaded.Raise(); break;
    }
}

// Records who is asking, and only from Idle. With a status of Loading or Loaded it returns false
// and leaves userCall as it was.
bool AdsManager::CheckForNewRewardedAd(bool isUserCall) {
    if (rewardedAdStatus != AdStatus::Idle)
        return false;
    userCall = isUserCall;
    return true;
}

void AdsManager::OnPageIndexChanged(int index) {
    if (index == 0)
        CheckForNewRewardedAd(false);
}

// A gift box that lands in the world asks for no video: an attempt that nobody started is not reported.
void AdsManager::OnGiftBoxStatusChanged(bool isInTheWorld) {
    Log::Info("OnGiftBoxStatusChanged !");
    if (isInTheWorld)
        CheckForNewRewardedAd(false);
}

void AdsManager::OnUIAdButtonClicked(AdType adType) {
    if (PlayerData::Instance()->AdsRemoved()) {
        ForceCollectRewardedAd(adType);
        return;
    }
    userCall = true;
    ShowRewardedAd(adType);
}

void AdsManager::ForceCollectRewardedAd(AdType adType) {
    rewardCollected = false;
    // The type is passed straight on, and currentlyShownAdType stays as it was because no video is
    // shown.
    onRewardedAdClosed.Raise(adType, true);
}

void AdsManager::ShowRewardedAd(AdType adType) {
    Log::Info("ShowRewardedAd");
    if (!RequireInitialized("ShowRewardedAd"))
        return;
    if (!isRewardedVideoAvailable) {
        SayCouldNotBeLoaded();
        Log::Info("RewardedVideoUnavailable");
        return;
    }
    currentlyShownAdType = adType;
    service->ShowRewardedVideo();
}

void AdsManager::OnRewardedVideoClosed() {
    rewardedAdVisible = false;
    userCall = false;
    // Raised before rewardCollected is cleared, since the event carries its value.
    onRewardedAdClosed.Raise(currentlyShownAdType, rewardCollected);
    rewardCollected = false;
}

void AdsManager::OnRewardedVideoShowFailed(int code, const std::string& description) {
    Log::Info("Rewarded video fail ! error code: {}, description: {}", code, description);
    if (userCall) {
        // Code 509, for instance, is in the list and gets the network text. A code that matches
        // none of the branches is logged and shows the player nothing.
        if (std::ranges::count(kNetworkErrors, code) > 0) {
            OverlayText::DisplayText(
                "No internet connection and cannot load ads : please check your network connection and try again.");
        } else if (code == kServiceStuckError) {
            SayCouldNotBeLoaded();
            Log::Error("Error 1022 detected !");
            // Only the service is started again. The listeners are registered in Initialize, so
            // this does not add them a second time.
            StartService();
        } else if (code == kNothingToShowError) {
            SayCouldNotBeLoaded();
        }
    }
    Log::Info("{}", code);
    Log::Info(description);
    rewardedAdVisible = false;
    rewardCollected = false;
    onImpressionFailed.Raise(currentlyShownAdType);
}

void AdsManager::SayCouldNotBeLoaded() const {
    OverlayText::DisplayText(QZR::Localization::Localize(adVideoCouldNotBeLoadedKeyID));
}

}  // namespace Game
