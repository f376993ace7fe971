/*
 * Builds particle systems from markup, runs the clock and inspects the live particles, the quads
 * made for a canvas or the draws submitted. Lifetime, size and the length of a cycle default to 1
 * in these tests, which many of the expected numbers rest on. Emit adds particles at once, without
 * the system having to play, so tests of shape and drawing need no time to pass.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Base/Random.h"
#include "Engine/Particles/UiParticles.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/UI/UiMesh.h"
#include "Support/Engine/EngineTest.h"

namespace Engine {
namespace {

class Particles : public Testing::EngineTest {
protected:
    ParticleSystem& Effect(std::string_view attributes, std::string_view children = "") {
        return *Build(fmt::format("<ParticleSystem {}>{}</ParticleSystem>", attributes, children))
                    .Get<ParticleSystem>();
    }

    size_t CountAfter(ParticleSystem& system, double seconds) {
        RunSeconds(seconds);
        return system.Particles().size();
    }
};

TEST_F(Particles, BurstsAndRatesFollowTheClock) {
    // Counts after 2.5 seconds, with lifetimes of 9 so that none has died. A cycle lasts a second:
    // a looping burst comes at 0, 1 and 2, making 15, and a rate of 10.5 without a loop gives 10
    // whole particles. With a delay of 0.6, 1.9 seconds at 101 give 191.9, so 191.
    const std::pair<const char*, size_t> cases[] = {
        {R"(burst="5")", 5},
        {R"(burst="5" loop="true")", 15},
        {R"(burst="5" delay="3")", 0},
        {R"(rate="10.5")", 10},
        {R"(rate="101" loop="true" delay="0.6")", 191},
        {R"(rate="1000" maxParticles="7")", 7},
    };
    for (const auto& [attributes, count] : cases)
        EXPECT_EQ(CountAfter(Effect(fmt::format(R"(playOnEnable="true" startLifetime="9" {})", attributes)), 2.5),
                  count)
            << attributes;
    // Prewarmed, the system has after one frame what it would hold in the long run: 50 a second
    // living for one second.
    EXPECT_NEAR(CountAfter(Effect(R"(playOnEnable="true" loop="true" prewarm="true" rate="50")"), kFrame), 50, 2);
}

TEST_F(Particles, PlayStopAndClearReachTheChildren) {
    // The plain object between the two shows that the calls go down through the whole tree, not
    // just to direct children.
    ParticleSystem& parent = Effect("", R"(<Object><ParticleSystem name="dust" loop="true" rate="60"/></Object>)");
    ParticleSystem& dust = *parent.Owner().Find("dust")->Get<ParticleSystem>();
    EXPECT_EQ(CountAfter(dust, 0.5), 0);
    parent.Play();
    EXPECT_NEAR(CountAfter(dust, 0.5), 30, 1);
    parent.Stop();
    // 1.25 seconds after the start, those born in the first 0.25 are over a second old and gone.
    // Of 30, the 15 born later remain.
    EXPECT_NEAR(CountAfter(dust, 0.75), 15, 2);
    parent.Clear();
    EXPECT_FALSE(dust.IsPlaying());

    dust.Emit(3);
    EXPECT_EQ(CountAfter(dust, 0.5), 3);
    parent.Owner().SetActive(false);
    EXPECT_FALSE(dust.IsPlaying());
}

TEST_F(Particles, TheyStartInTheirShapeAndLeaveTheGamesChanceAlone) {
    // A copy of the shared generator. If the system drew even one number from the shared one, the
    // two would give different bits at the end.
    Base::RandomGenerator untouched = Base::Random::Shared();
    ParticleSystem& system = Effect(R"(shape="Box" shapeScale="4 2 0" direction="0 1 0" spread="30" startSpeed="2"
                                       worldSpace="true" offset="100 0 0" scale="3")");
    system.Emit(200);
    // Starts as a single point at the system's own position, to be widened by each particle.
    Base::Bounds bounds{{100, 0, 0}, {100, 0, 0}};
    for (const Particle& particle : system.Particles()) {
        bounds.Encapsulate(particle.position);
        // Scale applies to speed and size too: 2 times 3 is 6. Within 30 degrees of straight up,
        // the vertical part is at least cos 30, about 0.866, of that; 0.865 leaves room for
        // rounding.
        ASSERT_NEAR(glm::length(particle.velocity), 6, 1e-3);
        ASSERT_GT(particle.velocity.y, 6 * 0.865f);
        ASSERT_EQ(particle.size, 3);
    }
    // The box of 4 by 2 scaled by 3. Random points come close to its edges without reaching them,
    // hence the wide tolerance.
    EXPECT_LT(glm::distance(bounds.Size(), Vec3(12, 6, 0)), 0.5f);
    EXPECT_EQ(Base::Random::Shared().NextBits(), untouched.NextBits());
}

TEST_F(Particles, TheyFallOntoPlanesInEitherSpace) {
    for (const bool worldSpace : {false, true}) {
        // Turned and scaled so that the system's own axes differ from the world's, and a mix-up of
        // the two spaces would show.
        ParticleSystem& system = Effect(R"(gravity="10" startLifetime="9" bounce="0" scale="2" angles="0 0 90")");
        system.worldSpace = worldSpace;
        SceneObject& floor = SceneObject::Create("Floor");
        floor.SetPosition({0, -12, 0});
        system.SetCollisionPlane(1, floor);
        system.SetParticles(std::vector{Particle{.lifetime = 9}});
        const auto heightAfter = [&](double seconds) {
            RunSeconds(seconds);
            const Vec3 position = system.Particles()[0].position;
            return worldSpace ? position.y : system.Owner().TransformPoint(position).y;
        };
        // Gravity is scaled as well: half of 10 times 2 is a fall of 10 in the first second. In
        // the second the particle would pass -12, but with no bounce it stays on the plane.
        EXPECT_NEAR(heightAfter(1), -10, 0.2);
        EXPECT_NEAR(heightAfter(1), -12, 0.01);
    }
}

TEST_F(Particles, OnACanvasTheyAreQuadsInTheGraphicsOwnUnits) {
    SceneObject& original = Build(R"(<UiParticles size="0" scale="2" worldSpace="true" look="Dot" startSize="10"
                                                  startColor="red" colorOverLife="white #FFFFFF00"/>)");
    SceneObject& object = original.Clone();
    // The clone has one system, not a copied one and another made for it.
    ASSERT_EQ(object.GetAllInChildren<ParticleSystem>().size(), 1);
    ParticleSystem& system = *object.Get<ParticleSystem>();
    system.Emit(1);
    // The particle stays behind in the world, 40 to the left of the object. At scale 2 that is -20
    // in its own units, so a quad of size 10 spans -25 to -15.
    object.SetPosition(object.Position() + Vec3(40, 0, 0));
    RunSeconds(0.5);

    UiMesh mesh;
    object.Get<UiParticles>()->FillMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4);
    EXPECT_EQ(mesh.vertices[0].position, Vec2(-25, -5));
    EXPECT_EQ(mesh.vertices[2].position, Vec2(-15, 5));
    EXPECT_EQ(mesh.vertices[0].color.g, 0);
    // Half way through a life of one second, the fade from opaque to clear is at 0.5. Red times
    // white keeps green at 0.
    EXPECT_NEAR(mesh.vertices[0].color.a, 0.5, 0.01);

    DrawList list;
    system.Submit(list);
    // On a canvas the mesh is what gets drawn, so the system must add nothing to the scene's list
    // as well.
    EXPECT_TRUE(list.Items().empty());
}

TEST_F(Particles, SystemsOfOneLookShareADraw) {
    DrawList list;
    list.Begin({});
    // The three looks take turns in depth, so systems that share one are never next to each other.
    // Three systems of two particles make the 6 instances of a draw.
    for (int i = 0; i < 9; ++i) {
        const char* looks[] = {R"(look="Glow")", R"(look="Dot")", R"(mesh="Cube")"};
        ParticleSystem& system = Effect(fmt::format(R"({} offset="0 0 {}")", looks[i % 3], i));
        system.Emit(2);
        system.Submit(list);
    }
    list.Finish();
    ASSERT_EQ(list.Items().size(), 3);
    for (const auto& item : list.Items())
        EXPECT_EQ(item.instanceCount, 6);
}

}  // namespace
}  // namespace Engine
