/*
 * Drives the adverts manager in a running game, with a placeholder supplier in place of an advert
 * network. Rewarded videos start from the ad button's event and are followed through the manager's
 * static events, while interstitials are loaded and shown by direct calls. The clock is moved by
 * hand to test the waits between interstitials, and the supplier's fields make the next load or
 * show fail.
 */
#include "Game/Online/Adverts/AdsManager.h"

#include "Engine/Time.h"
#include "Game/Core/GameTest.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_Credit.h"
#include "Game/UI/Overlays.h"
#include "Services/Adverts/PlaceholderAds.h"
#include "Services/AppPlatform/RemoteConfig.h"
#include "Support/Base/ExpectedLog.h"

namespace Game {
namespace {

using testing::ElementsAre;
using AdStatus = AdsManager::AdStatus;
using AdType = AdsManager::AdType;

struct AdsManagerTest : GameTest {
    AdsManagerTest() { SkipTutorial(); }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static Services::PlaceholderAds& Supplier() { return *Engine::Scene::FindFirst<Services::PlaceholderAds>(); }
    // Moves the clock in one step, so that a wait can be tested just before and just at its end.
    static void Pass(double seconds) { Engine::Time::SetNow(Engine::Time::UtcNow().AddSeconds(seconds)); }
    static void SwitchOn(bool on) { Services::RemoteConfig::Activate("can_display_interstitial", on ? "1" : "0"); }

    void WatchToTheEnd() {
        RunUntil([] { return !AdsManager::AnyAdIsDisplaying(); });
    }

    // The status settles some frames after the request, whether the load succeeds or fails, hence
    // the two frames.
    void Load() {
        Ads().LoadNewInterstitialIfNeeded();
        RunFrames(2);
    }
};

TEST_F(AdsManagerTest, OnlyAVideoWatchedToTheEndIsRewardedAndCounted) {
    std::vector<std::string> heard;
    AdsManager::onRewardedAdStarted.Add(&listener, [&] { heard.push_back("started"); });
    AdsManager::onImpressionSuccess.Add(&listener, [&] { heard.push_back("impression"); });
    AdsManager::onImpressionFailed.Add(&listener, [&] { heard.push_back("failed"); });
    AdsManager::onRewardedAdClosed.Add(&listener, [&](AdType type, bool rewarded) {
        heard.push_back(fmt::format("{} {}", Base::EnumName(type), rewarded));
    });

    UIAdButton::onUIAdButtonClicked.Raise(AdType::GiftBox);
    EXPECT_TRUE(Overlays::BlockSwipes());
    WatchToTheEnd();
    EXPECT_FALSE(Overlays::BlockSwipes());
    // The exchange empties the list, so each part of the test compares its own events alone.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("started", "impression", "GiftBox true"));

    // A reward that comes after the close is not kept for the next video.
    Supplier().onRewarded.Raise();
    UIAdButton::onUIAdButtonClicked.Raise(AdType::TierSkip);
    Supplier().Skip();
    WatchToTheEnd();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("started", "impression", "TierSkip false"));

    // Two taps, one with a show error set and one after the supplier reported no video, give a
    // single failure between them, with no start and no close.
    Supplier().nextShowError = 509;
    UIAdButton::onUIAdButtonClicked.Raise(AdType::TierSkip);
    Supplier().onRewardedAvailabilityChanged.Raise(false);
    UIAdButton::onUIAdButtonClicked.Raise(AdType::TierSkip);
    EXPECT_THAT(heard, ElementsAre("failed"));
    // The one video counted is GiftBox; the skipped and the failed ones add nothing to either
    // counter.
    EXPECT_EQ(Statistics().AdsWatched(), 1);
    EXPECT_EQ(Statistics().DailyAdsWatched(), 1);
}

TEST_F(AdsManagerTest, InterstitialsKeepTheirDistance) {
    SwitchOn(true);
    Load();
    // The first interstitial has to wait: 58 s are too few, and 2 s more, 60 in all, are enough.
    Pass(58);
    EXPECT_FALSE(Ads().CanDisplayInterstitial());
    Pass(2);
    EXPECT_TRUE(Ads().CanDisplayInterstitial());

    Ads().ShowInterstitial(AdType::Interstitial_BossDestroyed);
    EXPECT_TRUE(AdsManager::AnyAdIsDisplaying());
    WatchToTheEnd();
    // After an interstitial has been shown the wait is longer: 299 s are too few and 300 enough.
    Pass(299);
    EXPECT_FALSE(Ads().CanDisplayInterstitial());
    Pass(1);
    EXPECT_TRUE(Ads().CanDisplayInterstitial());
    // The test asked for no second load, so the manager itself must have fetched the next
    // interstitial.
    RunFrames(2);
    EXPECT_EQ(Ads().InterstitialStatus(), AdStatus::Loaded);
}

TEST_F(AdsManagerTest, AnInterstitialNeedsTheSwitchANewerPlayerAndAClearScreen) {
    Pass(60);
    EXPECT_FALSE(Ads().CanDisplayInterstitial());
    SwitchOn(true);
    // The bound on the start version includes 1.7.6 itself: 1.7.5 is refused and 1.7.6 accepted,
    // with the clock and the switch unchanged.
    Player().SetStartVersion("1.7.5");
    EXPECT_FALSE(Ads().CanDisplayInterstitial());
    Player().SetStartVersion("1.7.6");
    EXPECT_TRUE(Ads().CanDisplayInterstitial());
    PopupManager::Instance()->OpenPopup<Popup_Credit>();
    EXPECT_FALSE(Ads().CanDisplayInterstitial());

    // The log also holds what was written before, so the lines are cut from the count taken here.
    // The size is asserted because the checks below index into them.
    const size_t before = Testing::Logged(Base::Log::Level::Info).size();
    Ads().DebugLogInterstitialAdValues();
    const std::vector<std::string> all = Testing::Logged(Base::Log::Level::Info);
    const std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[6], "[AdsManager] CanDisplayInterstitial: false") << "a popup is open";
    EXPECT_EQ(lines[7], "[AdsManager] startVersion: '1.7.6'");
    EXPECT_EQ(lines[8], "[AdsManager] can_display_interstitial: true");
}

TEST_F(AdsManagerTest, AFailedLoadOrShowDoesNotEndInterstitials) {
    // A failed load has to end in Idle, or the next Load would find no need to ask again.
    Supplier().failNextLoad = true;
    Load();
    EXPECT_EQ(Ads().InterstitialStatus(), AdStatus::Idle);

    Load();
    // The failed show uses up the loaded advert, so another Load comes before the next try.
    Supplier().nextShowError = 1;
    Ads().ShowInterstitial(AdType::Interstitial_BossDestroyed);
    EXPECT_FALSE(AdsManager::AnyAdIsDisplaying());

    Load();
    Ads().ShowInterstitial(AdType::Interstitial_BossDestroyed);
    EXPECT_TRUE(AdsManager::AnyAdIsDisplaying());
}

}  // namespace
}  // namespace Game
