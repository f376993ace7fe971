/*
 * Follows reward particles from the point where they burst to the target that they fly to, for UI
 * sprites and for a particle system. Both fixtures build a small layout with a goal in the top
 * right corner and then step time to just before or just after a known lifetime. Between them the
 * tests cover capped amounts, a target that moves or vanishes, and a new burst started over an old
 * one.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Game/Effects/Bursts/TargetBurst.h"
#include "Game/Effects/Bursts/UISpriteParticleBurst.h"
#include "Support/Engine/UiTest.h"

namespace Game {
namespace {

using Base::Vec3;

class SpriteBurstTest : public Testing::UiTest {
protected:
    // Each minimum equals its maximum, so the lifetime is exactly one second and the radii are
    // fixed, which lets the tests check times and distances closely.
    SpriteBurstTest() {
        Show(R"(<RectTransform name="goal" anchor="top-right" size="0"/>
                <UISpriteParticleBurst name="burst" anchor="bottom-left" size="0" target="goal" mode="Sheet" FPS="10"
                                       sprites="coin, egg">
                  <minMaxLifetime minValue="1" maxValue="1"/>
                  <burstRadius minValue="50" maxValue="50"/>
                  <burstRadiusWithNoTarget minValue="30" maxValue="30"/>
                </UISpriteParticleBurst>)");
    }

    UISpriteParticleBurst& Burst() const { return The<UISpriteParticleBurst>("burst"); }
    float DistanceFrom(Vec2 point) const { return glm::distance(Vec2(Named("burst").Child(0).Position()), point); }
    // Counts enabled images only, because sprites that are not in use stay among the children with
    // their image switched off.
    long Shown() const {
        return std::ranges::count_if(Named("burst").GetAllInChildren<Engine::Image>(),
                                     [](const auto& image) { return image->IsEnabled(); });
    }
};

TEST_F(SpriteBurstTest, SendsWhatItHasAndEndsOnTheTarget) {
    Burst().Burst(Vec2(200, 300), 40);
    // The 40 asked for are cut to 16.
    EXPECT_EQ(Shown(), 16);
    EXPECT_LT(DistanceFrom({200, 300}), 10);
    Burst().Burst(3);
    Burst().Burst(0);
    // A new burst replaces the old sprites instead of adding to them, and a burst of 0 leaves the
    // running one alone.
    EXPECT_EQ(Shown(), 3);

    const auto& image = The<Engine::Image>("UISpriteParticle_00");
    const auto firstFrame = image.GetSprite();
    RunFrames(8);
    EXPECT_NE(image.GetSprite(), firstFrame);

    // With the eight frames above this makes 57, just short of the one-second lifetime; four more
    // end it.
    RunFrames(49);
    EXPECT_EQ(Shown(), 3);
    EXPECT_LT(DistanceFrom({1000, 1000}), 160);
    RunFrames(4);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(SpriteBurstTest, WithoutItsTargetItComesToRest) {
    Burst().Burst(Vec2(500), 1, true);
    RunSeconds(0.95);
    EXPECT_NEAR(DistanceFrom(Vec2(500)), 30, 0.5);

    Burst().Burst(1);
    Named("goal").Destroy();
    RunSeconds(0.95);
    // The sprite rests at 100, twice the burstRadius of 50, and not at the 30 of a burst sent
    // without a target from the start.
    EXPECT_NEAR(DistanceFrom(Vec2(500)), 100, 0.5);
}

class TargetBurstTest : public Testing::UiTest {
protected:
    TargetBurstTest() {
        Show(R"(<RectTransform name="goal" anchor="top-right" size="0"/>
                <UiParticles name="burst" with="TargetBurst" particleSystem="." target="goal" subEmitters="splash"
                             startLifetime="0.5 1" startSpeed="900"/>
                <UiParticles name="splash" burst="1"/>)");
        Burst().InitTargetBurst();
        TargetBurst::onParticleReachedTarget.Add(&listener, [this] { ++arrivals; });
    }

    TargetBurst& Burst() const { return The<TargetBurst>("burst"); }
    std::span<Engine::Particle> Particles() const { return The<Engine::ParticleSystem>("burst").Particles(); }

    Base::Object listener;
    int arrivals = 0;
};

TEST_F(TargetBurstTest, EachParticleArrivesOnceWhereTheTargetIsByThen) {
    // The amount is far beyond 64 bits, yet it must be cut to 32 particles without overflowing.
    Burst().Burst(Base::BigInteger::Parse("100000000000000000000"));
    EXPECT_EQ(Particles().size(), 32u);
    // Shorter than the least lifetime of 0.5, so nothing can have arrived yet.
    RunSeconds(0.4);
    EXPECT_EQ(arrivals, 0);

    Named("goal").SetPosition({0, 100, 0});
    // Steps single frames and stops as soon as the last particle arrives, while its position can
    // still be read.
    for (int frame = 0; frame < 60 && arrivals < 32; ++frame)
        RunFrames();
    ASSERT_FALSE(Particles().empty());
    EXPECT_LT(glm::distance(Named("burst").TransformPoint(Particles()[0].position), Vec3(0, 100, 0)), 1);
    EXPECT_TRUE(The<Engine::ParticleSystem>("splash").IsPlaying());
    RunFrames(3);
    EXPECT_TRUE(Particles().empty());
    RunSeconds(2);
    EXPECT_EQ(arrivals, 32);
}

TEST_F(TargetBurstTest, ANewBurstBringsInTheOldOne) {
    Burst().Burst(10);
    // Between the lifetimes of 0.5 and 1, so some particles may still be flying. The next burst
    // sends none itself but counts those in, ten altogether.
    RunSeconds(0.75);
    Burst().Burst(-1);
    EXPECT_EQ(arrivals, 10);

    Burst().Burst(5);
    // With false the five particles are dropped without being reported, so the count stays at ten.
    Burst().CompleteBurst(false);
    RunSeconds(3);
    EXPECT_EQ(arrivals, 10);
}

}  // namespace
}  // namespace Game
