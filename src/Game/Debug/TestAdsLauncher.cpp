/*
 * Exercises the advert service by hand. Start initializes it, OnEnable subscribes a logging
 * handler to each event of interest, and OnGUI draws the buttons that load and show videos. The
 * one piece of state that flows back is adLoaded: the availability event sets it, and OnGUI uses
 * it to choose which of the first two buttons can be pressed. Two routes are covered, demand-only
 * videos addressed by an instance name and mediated ones that need none.
 */
#include "Game/Debug/TestAdsLauncher.h"

#include "Base/Log.h"
#include "Engine/Gui/Gui.h"
#include "Engine/Input/Screen.h"
#include "Engine/Storage/Settings.h"
#include "Services/Adverts/AdService.h"

namespace Game {

namespace Log = Base::Log;

namespace {

// Loading, the availability check and showing all have to name the same instance, so they share
// this constant.
constexpr std::string_view kInstance = "Default";

}  // namespace

REGISTER(TestAdsLauncher)

std::string TestAdsLauncher::AppKey() {
    return Engine::Settings::Get("testAdvertAppKey", "c2e9f174");
}

void TestAdsLauncher::Start() {
    service->ValidateIntegration();
    service->Initialize(AppKey(), Services::AdUnits::RewardedVideoOnly);
    service->privacy = {.metadata = {{"do_not_sell", "false"}}, .consent = false};
}

// The supplier outlives this screen: every handler goes when it is disabled.
void TestAdsLauncher::OnEnable() {
    Services::AdService& ads = *service;
    // This is the only handler that changes state; the rest only log, which is why they capture
    // nothing of this screen.
    callbacks.Add(ads.onRewardedAvailabilityChanged, this, [this](bool available) {
        Log::Info("[TestAds] Rewarded video availability changed: {}", available);
        adLoaded = available;
    });
    callbacks.Add(ads.onRewardedOpened, this, [] { Log::Info("[TestAds] Rewarded video opened"); });
    callbacks.Add(ads.onRewardedClosed, this, [] { Log::Info("[TestAds] Rewarded video closed"); });
    callbacks.Add(ads.onRewardedStarted, this, [] { Log::Info("[TestAds] Rewarded video started"); });
    callbacks.Add(ads.onRewardedEnded, this, [] { Log::Info("[TestAds] Rewarded video ended"); });
    callbacks.Add(ads.onRewardedPlacement, this, [](const Services::AdPlacement& placement) {
        Log::Info("[TestAds] Rewarded video rewarded: amount {}, name {}", placement.rewardAmount,
                  placement.rewardName);
    });
    callbacks.Add(ads.onRewardedShowFailed, this, [](int code, const std::string& description) {
        Log::Info("[TestAds] Rewarded video show failed: code {}, description {}", code, description);
    });
    callbacks.Add(ads.onRewardedClicked, this, [](const Services::AdPlacement& placement) {
        Log::Info("[TestAds] Rewarded video clicked: name {}", placement.rewardName);
    });
    // Covers the events that carry just an instance id. The name is copied into a string because
    // the handler outlives this call, and a view would depend on the caller's text staying alive.
    const auto logInstance = [this](Base::Event<std::string>& event, std::string_view name) {
        callbacks.Add(event, this, [name = std::string(name)](const std::string& instanceId) {
            Log::Info("[TestAds] {} for instance {}", name, instanceId);
        });
    };
    logInstance(ads.onDemandOnlyLoaded, "Demand-only rewarded video loaded");
    logInstance(ads.onDemandOnlyOpened, "Demand-only rewarded video opened");
    logInstance(ads.onDemandOnlyRewarded, "Demand-only rewarded video rewarded");
    logInstance(ads.onDemandOnlyClosed, "Demand-only rewarded video closed");
    logInstance(ads.onDemandOnlyClicked, "Demand-only rewarded video clicked");
    // The same for failures, whose events also carry an error code and a description.
    const auto logFailure = [this](Base::Event<std::string, int, std::string>& event, std::string_view name) {
        callbacks.Add(
            event, this, [name = std::string(name)](const std::string& instanceId, int code, const std::string& text) {
                Log::Info("[TestAds] {} for instance {}: code {}, description {}", name, instanceId, code, text);
            });
    };
    logFailure(ads.onDemandOnlyLoadFailed, "Demand-only rewarded video load failed");
    logFailure(ads.onDemandOnlyShowFailed, "Demand-only rewarded video show failed");
}

// Pairs with OnEnable, which subscribes afresh each time. The availability handler holds a pointer
// to this screen, so it must not stay subscribed once the screen is gone.
void TestAdsLauncher::OnDisable() {
    callbacks.Clear();
}

void TestAdsLauncher::LoadDemandOnlyVideo() {
    service->LoadDemandOnlyRewardedVideo(std::string(kInstance));
}

// Asks the service about the instance itself instead of relying on adLoaded, so a press with
// nothing ready only leaves a line in the log.
void TestAdsLauncher::ShowDemandOnlyVideo() {
    Log::Info("[TestAds] Show pressed");
    if (service->IsDemandOnlyRewardedVideoAvailable(std::string(kInstance)))
        service->ShowDemandOnlyRewardedVideo(std::string(kInstance));
    else
        Log::Info("[TestAds] The demand-only rewarded video is not available");
}

// Names no instance, and has its own availability check, separate from the demand-only one.
void TestAdsLauncher::ShowMediatedVideo() {
    if (service->IsRewardedVideoAvailable())
        service->ShowRewardedVideo();
    else
        Log::Info("[TestAds] No rewarded video is available");
}

// The third button lies over the first, as drawn.
void TestAdsLauncher::OnGUI() {
    namespace Gui = Engine::Gui;
    const Base::Vec2 screen = Engine::Screen::Size();
    // Turns fractions of the screen into pixels: on a screen 1000 wide, x 0.1 and width 0.4 give a
    // button from 100 to 500.
    const auto rect = [&](float x, float y, float width, float height) {
        return Base::Rect{{x * screen.x, y * screen.y}, {width * screen.x, height * screen.y}};
    };
    // The enabled flag applies to the controls drawn after it, so the order of these calls
    // matters. With adLoaded false the first button works and the second does not; once it is true
    // they swap.
    Gui::SetEnabled(!adLoaded);
    if (Gui::Button(rect(0.1f, 0.15f, 0.4f, 0.08f), "Load Rearded Video"))
        LoadDemandOnlyVideo();
    Gui::SetEnabled(adLoaded);
    if (Gui::Button(rect(0.6f, 0.15f, 0.4f, 0.08f), "Show Rearded Video"))
        ShowDemandOnlyVideo();
    // Lifts the limit set for the second button, so the third can be pressed whatever adLoaded
    // says.
    Gui::SetEnabled(true);
    if (Gui::Button(rect(0.1f, 0.15f, 0.4f, 0.18f), "Show Rearded Video"))
        ShowMediatedVideo();
}

}  // namespace Game
