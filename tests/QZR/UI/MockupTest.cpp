/*
 * Drives the static controls that fade and toggle the loaded mockups as one group, whether they
 * have an Image, a SpriteRenderer or neither, and whether they are active or not.
 */
#include "QZR/UI/Mockup.h"

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Support/Engine/UiTest.h"

namespace QZR {
namespace {

using MockupTest = Testing::UiTest;

TEST_F(MockupTest, EveryLoadedMockupFadesAndShowsTogether) {
    // The starting alphas differ on purpose, and "bare" has nothing to draw, so fading it must
    // work on the number alone.
    Show(R"(<Mockup name="screen" with="Image" alpha="0"/>
            <Mockup name="hidden" with="Image" alpha="0.5" active="false"/>
            <Mockup name="bare" alpha="0.9"/>)");
    Engine::SceneObject& world = Build(R"(<Mockup with="SpriteRenderer" alpha="0.1" color="#FF0000"/>)");
    auto& screen = The<Mockup>("screen");
    auto& hidden = The<Mockup>("hidden");
    auto& bare = The<Mockup>("bare");
    auto& inWorld = *world.Get<Mockup>();

    // One step is 0.25, so four take the lowest alpha from 0 to 1. The fifth shows that the value
    // stops at 1.
    for (int step = 0; step < 5; ++step)
        Mockup::IncreaseAlpha();
    for (const Mockup* mockup : {&screen, &hidden, &bare, &inWorld})
        EXPECT_EQ(mockup->alpha, 1) << mockup->Owner().Name();
    EXPECT_EQ(The<Engine::Image>("screen").GetColor(), Base::kWhite);

    Mockup::DecreaseAlpha();
    EXPECT_EQ(The<Engine::Image>("screen").GetColor(), Base::kWhite.WithAlpha(0.75f));
    EXPECT_EQ(The<Engine::Image>("hidden").GetColor(), Base::kWhite.WithAlpha(0.75f));
    // The red from the markup is gone: a fade writes white with the new alpha.
    EXPECT_EQ(world.Get<Engine::SpriteRenderer>()->color, Base::kWhite.WithAlpha(0.75f));
    EXPECT_EQ(bare.alpha, 0.75f);
    // Values below the range are held at 0.
    inWorld.SetAlpha(-2);
    EXPECT_EQ(world.Get<Engine::SpriteRenderer>()->color, Base::kWhite.WithAlpha(0));

    // Each one flips, the one that was off among them.
    Mockup::ShowHideMockup();
    EXPECT_FALSE(Named("screen").IsActive());
    EXPECT_TRUE(Named("hidden").IsActive());
    EXPECT_FALSE(world.IsActive());
    Mockup::ShowHideMockup();
    EXPECT_TRUE(Named("screen").IsActive());
    EXPECT_FALSE(Named("hidden").IsActive());
    EXPECT_TRUE(world.IsActive());
}

}  // namespace
}  // namespace QZR
