/*
 * Moves interstitials through a small cycle: a load takes interstitialStatus from Idle to Loading,
 * the service's ready event makes it Loaded, and a failure or a close brings it back to Idle. The
 * explosion of a world core drives the cycle: it starts a load if the status is Idle, then shows
 * an advert if the pacing rules allow one. The service's events do the rest, keeping the visible
 * flag that AnyAdIsDisplaying reads and telling listeners how the advert ended.
 */
#include "Game/Online/Adverts/AdsManager.h"

#include "Base/Log.h"
#include "Engine/Time.h"
#include "Game/Data/GameVersionExtension.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/PopupManager.h"
#include "Services/AppPlatform/RemoteConfig.h"

namespace Game {

namespace Log = Base::Log;

namespace {

// The bound is inclusive: a start version of 1.7.6 is eligible, since only a lower one is turned
// down.
constexpr std::string_view kFirstVersionWithInterstitials = "1.7.6";
constexpr std::string_view kRemoteSwitch = "can_display_interstitial";

}  // namespace

void AdsManager::ListenToInterstitials() {
    service->onInterstitialReady.Add(this, [this] {
        Log::Info("InterstitialAdReadyEvent called");
        interstitialStatus = AdStatus::Loaded;
    });
    // Loads start only from Idle, so every failure must lead back there.
    service->onInterstitialLoadFailed.Add(this, [this] {
        Log::Info("InterstitialAdLoadFailedEvent called");
        interstitialStatus = AdStatus::Idle;
    });
    service->onInterstitialShowFailed.Add(this, &AdsManager::OnInterstitialShowFailed);
    service->onInterstitialClicked.Add(this, [] { Log::Info("InterstitialAdClickedEvent called"); });
    service->onInterstitialOpened.Add(this, [this] {
        Log::Info("InterstitialAdOpenedEvent called");
        interstitialVisible = true;
        onInterstitialStarted.Raise(currentlyShownAdType);
    });
    service->onInterstitialClosed.Add(this, &AdsManager::OnInterstitialClosed);
}

bool AdsManager::InterstitialEligible() const {
    return !GameVersionExtension::IsLowerThan(PlayerData::Instance()->StartVersion(), kFirstVersionWithInterstitials);
}

bool AdsManager::InterstitialAllowed() const {
    return InterstitialEligible() && Services::RemoteConfig::GetBool(kRemoteSwitch);
}

bool AdsManager::CanDisplayInterstitial() const {
    // Until a first interstitial has been asked for, its own delay applies. With a delay of 120,
    // 119.5 seconds since the stamp is too early and 120 is enough.
    const int64_t delay = _firstInterstitial ? secondsBeforeFirstInterstitial : secondsBeforeNewInterstitial;
    return InterstitialAllowed() && !AnyAdIsDisplaying() && PopupManager::Instance()->CanDisplayNewPopup() &&
           PlayerData::Instance()->IsFTUECompleted() &&
           (Engine::Time::UtcNow() - lastInterstitialDateTime).TotalSeconds() >= static_cast<double>(delay);
}

void AdsManager::OnWorldCoreExplosion() {
    if (!InterstitialAllowed())
        return;
    // The load comes before the pacing check, so an advert can be fetched while the delay still
    // runs and be ready for a later explosion.
    LoadNewInterstitialIfNeeded();
    if (CanDisplayInterstitial())
        ShowInterstitial(AdType::Interstitial_BossDestroyed);
}

void AdsManager::LoadNewInterstitialIfNeeded() {
    if (!RequireInitialized("ShowInterstitial"))
        return;
    Log::Info("LoadNewInterstitial called, status : {}", Base::EnumName(interstitialStatus));
    if (interstitialStatus != AdStatus::Idle)
        return;
    // Set before the call, so that an answer raised from inside LoadInterstitial is not
    // overwritten with Loading.
    interstitialStatus = AdStatus::Loading;
    service->LoadInterstitial();
}

void AdsManager::ShowInterstitial(AdType adType) {
    Log::Info("ShowInterstitial");
    if (!RequireInitialized("ShowInterstitial"))
        return;
    // The status follows past events while the service is asked directly, and both must agree. A
    // missed show is not queued: at most a load begins, for a later attempt.
    if (interstitialStatus != AdStatus::Loaded || !service->IsInterstitialReady()) {
        Log::Warning("ShowInterstitial Unavailable");
        Log::Warning("interstitialStatus : {}, isInterstitial Ready : {}", Base::EnumName(interstitialStatus),
                     service->IsInterstitialReady());
        LoadNewInterstitialIfNeeded();
        return;
    }
    // Stored before the show, because the opened, closed and failed handlers all report this type.
    currentlyShownAdType = adType;
    _firstInterstitial = false;
    service->ShowInterstitial();
}

void AdsManager::OnInterstitialClosed() {
    Log::Info("InterstitialAdClosedEvent called");
    interstitialVisible = false;
    // Must come before the reload below, which does nothing unless the status is Idle.
    interstitialStatus = AdStatus::Idle;
    // The delay to the next interstitial runs from the close, not from the opening. A failed show
    // leaves this stamp alone.
    lastInterstitialDateTime = Engine::Time::UtcNow();
    if (autoLoadNewInterstitial)
        LoadNewInterstitialIfNeeded();
    onInterstitialClosed.Raise(currentlyShownAdType, true);
}

// A failed show raises onInterstitialClosed too, with false, so a listener that waits for the end
// hears of it either way. Unlike a close it starts no reload; the next explosion or return of
// focus can do that.
void AdsManager::OnInterstitialShowFailed() {
    Log::Info("InterstitialAdShowFailedEvent called");
    interstitialVisible = false;
    interstitialStatus = AdStatus::Idle;
    onInterstitialClosed.Raise(currentlyShownAdType, false);
    onImpressionFailed.Raise(currentlyShownAdType);
}

void AdsManager::DebugLogInterstitialAdValues() const {
    const auto line = [](std::string_view name, const auto& value) { Log::Info("[AdsManager] {}: {}", name, value); };
    line("interstitialStatus", Base::EnumName(interstitialStatus));
    line("secondsBeforeFirstInterstitial", secondsBeforeFirstInterstitial);
    line("secondsBeforeNewInterstitial", secondsBeforeNewInterstitial);
    line("autoLoadNewInterstitial", autoLoadNewInterstitial);
    line("_firstInterstitial", _firstInterstitial);
    line("InterstitialAllowed", InterstitialAllowed());
    line("CanDisplayInterstitial", CanDisplayInterstitial());
    line("startVersion", fmt::format("'{}'", PlayerData::Instance()->StartVersion()));
    line(kRemoteSwitch, Services::RemoteConfig::GetBool(kRemoteSwitch));
    line("anyAdIsDisplaying", AnyAdIsDisplaying());
    // Adding the gap between Now and UtcNow moves the UTC stamp to the clock of Now: with Now two
    // hours ahead, 10:00 is logged as 12:00.
    line("lastInterstitialDateTime", lastInterstitialDateTime + (Engine::Time::Now() - Engine::Time::UtcNow()));
}

}  // namespace Game
