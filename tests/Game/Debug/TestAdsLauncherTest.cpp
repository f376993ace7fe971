#include "Game/Debug/TestAdsLauncher.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Services/Adverts/PlaceholderAds.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct TestAdsLauncherTest : Testing::EngineTest {
    TestAdsLauncherTest() {
        Engine::Screen::SetSize(1000, 1000);
        scene = Build(R"(<Object><Adverts name="AdsManager"/><TestAdsLauncher service="service"/></Object>)");
        launcher = scene->GetInChildren<TestAdsLauncher>();
        supplier = Engine::Scene::FindFirst<Services::PlaceholderAds>();  // the manager keeps itself apart
    }

    // A point of the screen, from 0 to 1 across and down; the input runs up from the bottom.
    static Base::Vec2 At(float x, float y) { return {x * 1000, (1 - y) * 1000}; }

    void Click(Base::Vec2 point) {
        Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, point);
        RunFrames();
        Engine::Input::Feed::MouseUp(Engine::MouseButton::Left, point);
        RunFrames();
    }

    void Tap(float x, float y) {
        Engine::Input::Feed::MouseMove(At(x, y));
        RunFrames();
        Click(At(x, y));
    }

    static long Heard(std::string_view text) {
        const auto lines = Testing::Logged(Base::Log::Level::Info);
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    void WatchToTheEnd() { RunSeconds(4); }

    Engine::Ref<Engine::SceneObject> scene;
    Engine::Ref<TestAdsLauncher> launcher;
    Engine::Ref<Services::PlaceholderAds> supplier;
};

// The buttons follow the availability: the demand-only load is enabled only while the supplier says that no video is
// ready, the demand-only show only while one is; the mediated show, drawn over the load, always.
TEST_F(TestAdsLauncherTest, TheButtonsFollowTheAvailabilityAndEveryCallbackIsLogged) {
    EXPECT_EQ(TestAdsLauncher::AppKey(), "c2e9f174");
    EXPECT_FALSE(launcher->adLoaded);
    RunFrames(2);
    EXPECT_TRUE(launcher->adLoaded);
    EXPECT_EQ(Heard("Rewarded video availability changed: true"), 1);
    EXPECT_THAT(supplier->privacy.metadata, Contains(std::pair<std::string, std::string>("do_not_sell", "false")));
    Tap(0.8f, 0.19f);  // nothing of the instance is loaded yet
    EXPECT_EQ(Heard("[TestAds] Show pressed"), 1);
    EXPECT_EQ(Heard("The demand-only rewarded video is not available"), 1);

    supplier->onRewardedAvailabilityChanged.Raise(false);
    EXPECT_FALSE(launcher->adLoaded);
    Tap(0.8f, 0.19f);  // disabled
    EXPECT_EQ(Heard("[TestAds] Show pressed"), 1);
    Tap(0.3f, 0.19f);
    RunFrames(2);
    EXPECT_EQ(Heard("Demand-only rewarded video loaded for instance Default"), 1);

    supplier->onRewardedAvailabilityChanged.Raise(true);
    Tap(0.8f, 0.19f);
    EXPECT_EQ(Heard("Demand-only rewarded video opened for instance Default"), 1);
    WatchToTheEnd();
    EXPECT_EQ(Heard("Demand-only rewarded video rewarded for instance Default"), 1);
    EXPECT_EQ(Heard("Demand-only rewarded video closed for instance Default"), 1);

    Tap(0.3f, 0.3f);  // below the load: the mediated video alone
    WatchToTheEnd();
    for (const char* line : {"Rewarded video opened", "Rewarded video started", "Rewarded video ended",
                             "Rewarded video rewarded: amount 1, name Reward", "Rewarded video closed"})
        EXPECT_EQ(Heard(line), 1) << line;
    EXPECT_EQ(Heard("Demand-only rewarded video loaded"), 1);
}

// The supplier lives on after the screen: what it says then reaches nobody.
TEST_F(TestAdsLauncherTest, AGoneScreenHearsNoMore) {
    RunFrames(2);
    launcher->Owner().Destroy();
    RunFrames();
    supplier->LoadDemandOnlyRewardedVideo("Default");
    supplier->onRewardedAvailabilityChanged.Raise(false);
    supplier->onDemandOnlyShowFailed.Raise("Default", 509, "none");
    RunFrames(2);
    EXPECT_EQ(Heard("for instance"), 0);
    EXPECT_EQ(Heard("availability changed: false"), 0);
}

}  // namespace
}  // namespace Game
