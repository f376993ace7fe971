#pragma once

#include "Base/DateTime.h"
#include "Hollowpine/Core/Singleton.h"
#include "Services/Adverts/AdService.h"

namespace Game {

// Plays a rewarded video when a UIAdButton is pressed, and paces the interstitials that follow a boss.
// See "Offering something for an advert" in docs/kit.md.
class AdsManager : public Hollowpine::Singleton<AdsManager> {
public:
    // The feature that an advert serves.
    enum class AdType {
        DoubleOfflineEarnings,
        Shop_FreeEggsOffer,
        Shop_FreeRareEggsOffer,
        GiftBox,
        TempBoost_Gold,
        TempBoost_Damage,
        TesseractsBonus,
        Interstitial_BossDestroyed,
        TierSkip,
        RefreshDailyDeals,
        PowerUpCooldownSkip,
        Shop_FreeDiamondsOffer,
        DoubleCalendarRewards,
    };
    enum class AdStatus { Idle, Loading, Loaded };

    // A frame after the rewarded status was set, for the status that it has by then.
    static inline Base::Event<> onRewardedAdPending, onRewardedAdLoading, onRewardedAdLoaded;
    static inline Base::Event<AdType> onRewardedAdStarted, onInterstitialStarted, onImpressionFailed;
    // With whether the reward was earned. A video that fails to show never closes.
    static inline Base::Event<AdType, bool> onRewardedAdClosed;
    // With whether it was shown.
    static inline Base::Event<AdType, bool> onInterstitialClosed;
    static inline Base::Event<Services::AdImpression, AdType> onImpressionSuccess;

    static bool AnyAdIsDisplaying() { return rewardedAdVisible || interstitialVisible; }
    static bool IsInterstitialAd(AdType adType) { return adType == AdType::Interstitial_BossDestroyed; }

    // Only the first call counts.
    void Initialize();

    AdStatus RewardedAdStatus() const { return rewardedAdStatus; }
    void SetRewardedAdStatus(AdStatus status);
    bool CheckForNewRewardedAd(bool isUserCall);
    void ShowRewardedAd(AdType adType);
    // Grants the reward and shows nothing.
    void ForceCollectRewardedAd(AdType adType);

    AdStatus InterstitialStatus() const { return interstitialStatus; }
    // Those who began playing before there were interstitials never get one.
    bool InterstitialEligible() const;
    bool InterstitialAllowed() const;
    bool CanDisplayInterstitial() const;
    void LoadNewInterstitialIfNeeded();
    void ShowInterstitial(AdType adType);
    void DebugLogInterstitialAdValues() const;

private:
    static inline bool rewardedAdVisible = false;
    static inline bool interstitialVisible = false;
    // Whether the player started the pending attempt, and so is told of its failure.
    static inline bool userCall = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;
    void StartService();
    bool RequireInitialized(std::string_view caller) const;

    void ListenToRewardedVideos();
    void OnUIAdButtonClicked(AdType adType);
    void OnPageIndexChanged(int index);
    void OnGiftBoxStatusChanged(bool isInTheWorld);
    void OnRewardedVideoClosed();
    void OnRewardedVideoShowFailed(int code, const std::string& description);
    void SayCouldNotBeLoaded() const;
    Engine::Routine AnnounceRewardedAdStatus();

    void ListenToInterstitials();
    void OnWorldCoreExplosion();
    void OnInterstitialClosed();
    void OnInterstitialShowFailed();

    Engine::Ref<Services::AdService> service;
    std::string adVideoCouldNotBeLoadedKeyID;
    bool initialized = false;
    AdType currentlyShownAdType = AdType::DoubleOfflineEarnings;

    AdStatus rewardedAdStatus = AdStatus::Idle;
    bool isRewardedVideoAvailable = false;
    bool rewardCollected = false;

    AdStatus interstitialStatus = AdStatus::Idle;
    Base::DateTime lastInterstitialDateTime;
    int64_t secondsBeforeFirstInterstitial = 0;
    int64_t secondsBeforeNewInterstitial = 0;
    bool autoLoadNewInterstitial = false;
    bool _firstInterstitial = true;

    DESCRIBE(AdsManager, Singleton, service, adVideoCouldNotBeLoadedKeyID, RewardedAdStatus, SetRewardedAdStatus,
             InterstitialStatus)
};

}  // namespace Game
