/*
 * Checks the decorative movers one at a time: the square glow, the path follower, the spin, the
 * particle limiter and the atmosphere's rays and flares. Each test builds a small scene from
 * markup, lets time run and compares positions, angles or transparency with values worked out from
 * the attributes in that markup. A change to an attribute therefore needs the matching change in
 * the expected numbers.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Game/Effects/Motion/AnimeRays.h"
#include "Game/Effects/Motion/ParticlesLimiter.h"
#include "Game/Effects/Motion/PathFollower.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Effects/World/VFX_TLE_Ambient.h"
#include "Support/Engine/UiTest.h"

namespace Game {
namespace {

using Base::Vec3;
using Engine::ParticleSystem;
using MotionTest = Testing::UiTest;

TEST_F(MotionTest, TheGlowIsLaidOutOnceAndMovesOnlyWhilePlaying) {
    Show(R"(<UISquareGlowDrawer name="glow" with="RectTransform" rectTransform="." size="200 400" angles="0 0 30"
                                particlesMinSize="20" particlesMaxSize="20" particlesSpeed="5">
              <Image id="squareImages" name="square"/>
              <Image id="leftGodrayImages" name="left"/>
              <Image id="rightGodrayImages" name="right"/>
            </UISquareGlowDrawer>)");
    // The layout places the square at random, so its coordinates are checked against each other: x
    // is half of y, and the alpha falls with height. At y = 100 that gives x = 50 and an alpha of
    // 0.75.
    const Vec2 start = RectNamed("square").AnchoredPosition();
    EXPECT_EQ(RectNamed("square").Size(), Vec2(20));
    EXPECT_NEAR(start.x, start.y / 2, 0.01);
    EXPECT_NEAR(The<Engine::Image>("square").Alpha(), 1 - start.y / 400, 1e-4);
    RunSeconds(1);
    EXPECT_EQ(RectNamed("square").AnchoredPosition(), start);

    The<UISquareGlowDrawer>("glow").Play();
    RunFrames(3);
    // The three frames move it by 5 in total, not by 5 a frame.
    EXPECT_NEAR(RectNamed("square").AnchoredPosition().y, start.y + 5, 0.01);
    RunSeconds(9);
    // However long the glow plays, the square has to stay below the height of 400 given in size.
    EXPECT_LT(RectNamed("square").AnchoredPosition().y, 400);
    for (const auto& [name, side] : {std::pair{"left", -1.0f}, {"right", 1.0f}}) {
        const Vec2 top = RectNamed(name).AnchorMax();
        // The rays lean outwards evenly from the middle. With top.y at 0.6 the left one ends at x
        // = 0.3, the right one at 0.7, and both have an alpha of 0.6.
        EXPECT_NEAR(top.x, 0.5f + side * (1 - top.y) / 2, 1e-4) << name;
        EXPECT_NEAR(The<Engine::Image>(name).Alpha(), top.y, 1e-4) << name;
    }
}

TEST_F(MotionTest, AFollowerGoesRoundItsLoopAndStaysPutWithoutOne) {
    Show(R"(<Object name="a"/><Object name="b" offset="10 0 0"/>
            <PathFollower name="runner" anchors="a, b" speed="4" distanceOffset="0.5" smoothLerpRate="99"/>
            <PathFollower name="idler" anchors="a" offset="3 3 3"/>)");
    RunSeconds(1);
    // The loop from a to b and back is 20 long, so an offset of 0.5 starts the runner at b,
    // heading for a. After one second at speed 4 it is at x = 6. The engine's clock is read
    // because it may not stand at exactly one second.
    EXPECT_NEAR(Named("runner").LocalPosition().x, 10 - 4 * Engine::Time::Elapsed(), 0.01);
    EXPECT_EQ(Named("idler").LocalPosition(), Vec3(3));
}

TEST_F(MotionTest, ASpinKeepsItsTilt) {
    const auto& top = Build(R"(<Rotate angles="20 10 0"/>)");
    RunFrames(30);
    EXPECT_NEAR(top.EulerAngles().x, 20, 0.01);
    // The turn goes from 10 to about 60 degrees in 30 frames, under 2 degrees a frame, so the
    // tolerance covers roughly one frame.
    EXPECT_NEAR(top.EulerAngles().y, 60, 2);
}

TEST_F(MotionTest, ALimiterHoldsParticlesAboveItsFloor) {
    auto& effect = Build(R"(<ParticleSystem with="ParticlesLimiter" particleSystem="." playOnEnable="true" burst="1"
                                            gravity="50" startLifetime="9" collides="false"/>)");
    // Only the lower limit is given. Collision is off and the lifetime of 9 outlasts the test, so
    // nothing but the limiter can hold the particle at -2.
    effect.Get<ParticlesLimiter>()->SetLimits({}, &Build(R"(<Object offset="0 -2 0"/>)"));
    RunSeconds(3);
    EXPECT_NEAR(effect.Get<ParticleSystem>()->Particles()[0].position.y, -2, 0.1);
}

TEST_F(MotionTest, TheAtmosphereFollowsTheThunderSwipeAndTheEvent) {
    Show("<Atmosphere/>");
    auto& rays = The<AnimeRays>("AnimeRays");
    rays.OnPowerUpInUse(PowerUpID::Meteor);
    EXPECT_FALSE(The<ParticleSystem>("rays").IsPlaying());
    rays.OnPowerUpInUse(PowerUpID::ThunderSwipe);
    // The end of another power-up must not stop the rays while the thunder swipe is still in use.
    rays.OnPowerUpEndUse(PowerUpID::Meteor);
    RunFrames(5);
    EXPECT_FALSE(The<ParticleSystem>("rays").Particles().empty());
    rays.OnPowerUpEndUse(PowerUpID::ThunderSwipe);
    EXPECT_FALSE(The<ParticleSystem>("rays").IsPlaying());

    // Switches on first and then off, so both directions of the change are seen. One flare has to
    // be lit when the other is not.
    for (const bool isEvent : {true, false}) {
        auto& ambient = The<VFX_TLE_Ambient>("VFX_TLE_Ambient");
        isEvent ? ambient.DisplayVFX() : ambient.HideVFX();
        EXPECT_EQ(The<ParticleSystem>("m_ParticleSystem").IsPlaying(), isEvent);
        EXPECT_EQ(The<Engine::Image>("m_LenseFlareTLE").IsEnabled(), isEvent);
        EXPECT_EQ(The<Engine::Image>("m_LenseFlareDefault").IsEnabled(), !isEvent);
        RunFrames();
    }
}

}  // namespace
}  // namespace Game
