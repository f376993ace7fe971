/*
 * Acts as an advert supplier without any network: loads are answered a frame later, and a show is
 * a card that counts down. Each show request first spends the state it depends on, then starts a
 * routine that opens the card, raises the events in order and waits for CountDown in between. All
 * kinds of advert share the one card and its skipped flag, so none starts while the card is up.
 */
#include "Services/Adverts/PlaceholderAds.h"

#include "Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>

namespace Services {

REGISTER(AdService)
REGISTER(PlaceholderAds)

namespace {

// The placeholder's one placement.
const AdPlacement kPlacement{"Reward", 1};
constexpr int kNoFillError = 509;

}  // namespace

void PlaceholderAds::Initialize(const std::string&, AdUnits units) {
    // With RewardedVideoOnly this stays false, and each interstitial load is then answered as
    // failed.
    interstitialsServed = units == AdUnits::All;
    StartRoutine(AnnounceAvailability());
}

void PlaceholderAds::ValidateIntegration() {
    Base::Log::Info("[PlaceholderAds] Integration: complete, no network adapter needed");
}

Engine::Routine PlaceholderAds::AnnounceAvailability() {
    co_await NextFrame{};
    rewardedAvailable = true;
    onRewardedAvailabilityChanged.Raise(true);
}

void PlaceholderAds::ShowRewardedVideo() {
    // The error is cleared as it is read: with nextShowError at 7, this call fails with 7 and the
    // next one can play.
    if (const int error = std::exchange(nextShowError, 0))
        onRewardedShowFailed.Raise(error, "The advert could not be shown.");
    else if (!card->IsActive())
        StartRoutine(PlayRewardedVideo());
}

void PlaceholderAds::LoadInterstitial() {
    StartRoutine(AnswerLoad());
}

Engine::Routine PlaceholderAds::AnswerLoad() {
    co_await NextFrame{};
    // The exchange stands first so that failNextLoad is spent even when interstitials are not
    // served. A failed load also takes back an interstitial that was ready.
    interstitialReady = !std::exchange(failNextLoad, false) && interstitialsServed;
    (interstitialReady ? onInterstitialReady : onInterstitialLoadFailed).Raise();
}

void PlaceholderAds::LoadDemandOnlyRewardedVideo(const std::string& instanceId) {
    StartRoutine(AnswerDemandOnlyLoad(instanceId));
}

// The id is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Engine::Routine PlaceholderAds::AnswerDemandOnlyLoad(std::string instanceId) {
    co_await NextFrame{};
    if (std::exchange(failNextLoad, false)) {
        onDemandOnlyLoadFailed.Raise(instanceId, kNoFillError, "No ads to show");
    } else {
        loadedInstances.insert(instanceId);
        onDemandOnlyLoaded.Raise(instanceId);
    }
}

void PlaceholderAds::ShowDemandOnlyRewardedVideo(const std::string& instanceId) {
    const int error = std::exchange(nextShowError, 0);
    // A forced error keeps its own code; an instance that is not loaded, or a card already up,
    // gives kNoFillError.
    if (error != 0 || !loadedInstances.contains(instanceId) || card->IsActive())
        onDemandOnlyShowFailed.Raise(instanceId, error != 0 ? error : kNoFillError, "The advert could not be shown.");
    else
        StartRoutine(PlayDemandOnlyVideo(instanceId));
}

Engine::Routine PlaceholderAds::PlayDemandOnlyVideo(std::string instanceId) {
    // One load pays for one show, so the instance must be loaded again after this.
    loadedInstances.erase(instanceId);
    OpenCard(true);
    onDemandOnlyOpened.Raise(instanceId);
    co_await CountDown("rewarded_video");
    if (!skipped)
        onDemandOnlyRewarded.Raise(instanceId);
    onDemandOnlyClosed.Raise(instanceId);
}

void PlaceholderAds::ShowInterstitial() {
    // Readiness is spent even when the show then fails, so a new load must come before the next
    // try.
    const bool wasReady = std::exchange(interstitialReady, false);
    if (std::exchange(nextShowError, 0) != 0 || !wasReady || card->IsActive())
        onInterstitialShowFailed.Raise();
    else
        StartRoutine(PlayInterstitial());
}

Engine::Routine PlaceholderAds::PlayRewardedVideo() {
    rewardedAvailable = false;
    OpenCard(true);
    onRewardedOpened.Raise();
    onRewardedStarted.Raise();
    co_await CountDown("rewarded_video");
    onRewardedEnded.Raise();
    if (!skipped) {
        onRewarded.Raise();
        onRewardedPlacement.Raise(kPlacement);
    }
    onRewardedClosed.Raise();
    // Makes the next video available a frame after this one has closed.
    co_await AnnounceAvailability();
}

Engine::Routine PlaceholderAds::PlayInterstitial() {
    OpenCard(false);
    onInterstitialOpened.Raise();
    co_await CountDown("interstitial");
    onInterstitialClosed.Raise();
}

void PlaceholderAds::OpenCard(bool isRewarded) {
    // Must be cleared before CountDown, or an earlier skip would end this advert at once.
    skipped = false;
    rewardNote->SetActive(isRewarded);
    card->SetActive(true);
}

Engine::Routine PlaceholderAds::CountDown(std::string adUnit) {
    onImpression.Raise({.adNetwork = "placeholder", .adUnit = adUnit, .instanceName = "local"});
    // With a duration of 3 and 1.2 seconds gone, the text shows 2 and the bar is filled to 0.4.
    // Unscaled time keeps the count going when game time is slowed or stopped; only isPaused holds
    // it, and a skip still ends it then.
    for (float time = 0; time < duration && !skipped;) {
        secondsText->SetText(fmt::format("{}", std::ceil(duration - time)));
        progressFill->SetAnchorMax({time / duration, 1});
        co_await NextFrame{};
        if (!isPaused)
            time += Engine::Time::UnscaledDelta();
    }
    card->SetActive(false);
}

// The template has this run before every other update, so that what lies under the card hears no key.
void PlaceholderAds::Update() {
    if (!card->IsActive())
        return;
    // Back has to be read before the keystrokes are discarded below.
    if (Engine::Input::WasKeyPressed(Engine::Key::Back))
        Skip();
    Engine::Input::DiscardKeystrokes();
}

}  // namespace Services
