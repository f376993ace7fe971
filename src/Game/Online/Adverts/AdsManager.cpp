/*
 * Connects the adverts to the game and to the service. Enabling subscribes to the ad button, page,
 * gift box and world core events, while Initialize reads the pacing values, starts the service and
 * registers the handlers for both kinds of advert. Game events can therefore arrive before
 * Initialize has run, which is why the methods that load or show an advert check the initialized
 * flag first.
 */
#include "Game/Online/Adverts/AdsManager.h"

#include "Base/Log.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Time.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Services/AppPlatform/RemoteConfig.h"

namespace Game {

namespace Log = Base::Log;

REGISTER(AdsManager)

void AdsManager::OnEnable() {
    Log::Info("[AdsManager] OnEnable");
    UIAdButton::onUIAdButtonClicked.Add(this, &AdsManager::OnUIAdButtonClicked);
    PagesPanel::onPageIndexChanged.Add(this, &AdsManager::OnPageIndexChanged);
    GiftBox::onStatusChanged.Add(
        this, [this](GiftBox::Status status) { OnGiftBoxStatusChanged(status == GiftBox::Status::World); });
    WorldCore::onWorldCoreExplosion.Add(this, &AdsManager::OnWorldCoreExplosion);
}

void AdsManager::OnDisable() {
    Log::Info("[AdsManager] OnDisable");
    // These events are static and outlast this object, so each subscription made in OnEnable needs
    // its removal here.
    UIAdButton::onUIAdButtonClicked.RemoveAll(this);
    PagesPanel::onPageIndexChanged.RemoveAll(this);
    GiftBox::onStatusChanged.RemoveAll(this);
    WorldCore::onWorldCoreExplosion.RemoveAll(this);
}

// An advert on screen goes with the manager. A copy that was turned away has shown none.
void AdsManager::OnDestroy() {
    // The two flags are static as well: one left at true would keep AnyAdIsDisplaying true, and so
    // block interstitials, after this manager is gone.
    if (initialized)
        rewardedAdVisible = interstitialVisible = false;
}

void AdsManager::Initialize() {
    // A second run would register the service handlers again and restart the wait for an
    // interstitial.
    if (initialized)
        return;
    interstitialStatus = AdStatus::Idle;
    // Nothing has been shown yet, so the delay before the first interstitial counts from here.
    lastInterstitialDateTime = Engine::Time::UtcNow();
    secondsBeforeFirstInterstitial = Services::RemoteConfig::GetLong("seconds_before_first_interstitial");
    secondsBeforeNewInterstitial = Services::RemoteConfig::GetLong("seconds_between_interstitials");
    Log::Info("[AdsManager] secondsBeforeFirstInterstitial:{}, secondsBeforeNewInterstitial: {}",
              secondsBeforeFirstInterstitial, secondsBeforeNewInterstitial);
    autoLoadNewInterstitial = true;

    StartService();
    ListenToRewardedVideos();
    ListenToInterstitials();
    service->onImpression.Add(this, [this](const Services::AdImpression& impression) {
        onImpressionSuccess.Raise(impression, currentlyShownAdType);
    });
    initialized = true;
    userCall = false;
}

void AdsManager::StartService() {
    service->Initialize(Engine::Settings::Get("advertAppKey", "3fc1b0a7"));
    service->privacy = {.metadata = {{"do_not_sell", "true"},
                                     {"AdMob_TFUA", "false"},
                                     {"AdMob_TFCD", "false"},
                                     {"privacy", "false"},
                                     {"placeholder_coppa", "true"}},
                        .consent = false};
}

bool AdsManager::RequireInitialized(std::string_view caller) const {
    if (!initialized)
        Log::Info("{}: AdsManager isn't initialized ! Abort", caller);
    return initialized;
}

void AdsManager::OnFocus(bool hasFocus) {
    if (!initialized || !hasFocus)
        return;
    // Coming back to the game is a chance to try again: an interstitial whose load failed is at
    // Idle and is requested anew here.
    CheckForNewRewardedAd(false);
    LoadNewInterstitialIfNeeded();
}

void AdsManager::OnPause(bool isPaused) {
    if (!initialized)
        return;
    Log::Info("[AdsManager] Paused: {}", isPaused);
    service->SetPaused(isPaused);
}

}  // namespace Game
