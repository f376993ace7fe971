#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "QZR/Scene/AutoDeactivation.h"
#include "QZR/Scene/FallbackComponent.h"
#include "QZR/Scene/PlatformActivation.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Switches : Testing::EngineTest {
    // The lines of the log that hold `text`, since the last call.
    std::vector<std::string> Heard(std::string_view text) {
        std::vector<std::string> lines;
        const auto logged = Testing::Logged(Base::Log::Level::Info);
        for (size_t k = seen; k < logged.size(); ++k) {
            if (logged[k].find(text) != std::string::npos)
                lines.push_back(logged[k]);
        }
        // Moves past the lines that did not match as well, so a later call with another text will
        // not find them.
        seen = logged.size();
        return lines;
    }

    size_t seen = 0;
};

TEST_F(Switches, PlatformsAndMakingSwitchObjectsOnce) {
    // Platforms, the `activate` attribute and the expected state. The object is on when "this
    // platform is listed" equals `activate`: with IOS and false, Linux is not listed, so it is on.
    // The cases expect to run on Linux.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Linux", "true", true}, {"Android, Linux", "true", true}, {"Android, IOS", "true", false},
        {"", "true", false},     {"Linux", "false", false},        {"IOS", "false", true},
        {"", "false", true},
    };
    for (const auto& [platforms, activate, isActive] : cases) {
        // An empty list leaves the attribute out altogether.
        const std::string listed = *platforms ? fmt::format(R"(platforms="{}")", platforms) : "";
        Engine::SceneObject& object = Build(fmt::format(R"(<PlatformActivation {} activate="{}"/>)", listed, activate));
        EXPECT_EQ(object.IsActive(), isActive) << platforms << " " << activate;
        // Once only: switched back, it stays.
        object.SetActive(!isActive);
        RunFrames();
        EXPECT_EQ(object.IsActive(), !isActive) << platforms << " " << activate;
    }

    // Made inactive, it waits until its object is first on.
    Engine::SceneObject& parent = Build(R"(<Object active="false"><AutoDeactivation name="hidden"/></Object>)");
    Engine::SceneObject& hidden = *parent.Find("hidden");
    // Its own flag is still on, since the parent is off and the component has not yet acted.
    EXPECT_TRUE(hidden.IsActive());
    parent.SetActive(true);
    // No frame is run in between: switching the parent on is enough.
    EXPECT_FALSE(hidden.IsActive());
    hidden.SetActive(true);
    RunFrames();
    EXPECT_TRUE(hidden.IsActive());
}

TEST_F(Switches, AnAnimatorStateSwitchesItsObjectOff) {
    WriteAsset("animations/Flash.xml", R"(<animator>
        <state name="Shine" length="0.5" next="Gone"/>
        <state name="Gone"><behaviour class="DisableBehaviour"/></state>
      </animator>)");
    Engine::SceneObject& flash = Build(R"(<Object with="Animator" controller="Flash"><Object name="spark"/></Object>)");
    // Shine lasts 0.5 s, so 0.4 s is still inside it and the 0.2 s that follow lead into Gone,
    // whose behaviour switches the object off.
    RunSeconds(0.4);
    EXPECT_TRUE(flash.IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(flash.IsActive());
    // Switched on again, it shines from the start.
    flash.SetActive(true);
    // Had the animator gone on from Gone, the object would be off again by now.
    RunSeconds(0.4);
    EXPECT_TRUE(flash.IsActive());
    EXPECT_EQ(flash.Get<Engine::Animator>()->CurrentState(), "Shine");
}

TEST_F(Switches, AFallbackStandsInOnlyWhileNoOtherIsOn) {
    Engine::SceneObject& root = Build(R"(<Object>
        <AudioListener name="spare" enabled="false"/>
        <FallbackComponent componentsToManage="spare"/>
      </Object>)");
    auto& spare = *root.Find("spare")->Get<Engine::AudioListener>();
    RunFrames();
    EXPECT_TRUE(spare.IsEnabled());
    EXPECT_THAT(Heard("<b>"), ElementsAre("<b>No AudioListener found, activating fallback spare (AudioListener)</b>"));

    // The real one comes later, disabled or not: it is there.
    Engine::SceneObject& real = Engine::SceneObject::Create("real");
    // Disabled, yet it counts as found. The count of 1 also shows that the managed spare, which is
    // on at that moment, is not counted.
    real.Add<Engine::AudioListener>().SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(spare.IsEnabled());
    EXPECT_THAT(Heard("<b>"), ElementsAre("<b>Found 1 AudioListener</b>"));
    RunFrames(3);
    // The log speaks when the outcome changes, not in every frame.
    EXPECT_THAT(Heard("<b>"), IsEmpty());

    // One on an inactive object does not count.
    real.SetActive(false);
    RunFrames();
    EXPECT_TRUE(spare.IsEnabled());
    EXPECT_THAT(Heard("<b>"), ElementsAre(HasSubstr("<b>No AudioListener found")));
    real.SetActive(true);
    RunFrames();
    EXPECT_FALSE(spare.IsEnabled());
    real.Destroy();
    RunFrames(2);
    EXPECT_TRUE(spare.IsEnabled());
    // Two lines, because nothing was heard since the real listener came back: first its return,
    // then its loss.
    EXPECT_THAT(Heard("<b>"), ElementsAre(HasSubstr("<b>Found 1"), HasSubstr("<b>No AudioListener found")));

    // An entry whose component is gone is passed over.
    spare.DestroyComponent();
    RunFrames(2);
    EXPECT_THAT(Heard("<b>"), IsEmpty());
}

}  // namespace
}  // namespace QZR
