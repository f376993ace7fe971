/*
 * Puts colliders into a scene and checks rays, casts, overlaps and penetrations against distances
 * worked out by hand. Most rays run along one line from z = -10, so a hit distance is 10 plus the
 * z of the surface met. Several tests change the scene between two queries with no frame run,
 * since a query has to see the scene as it is at that moment.
 */
#include "Engine/Physics/Physics.h"

#include "Support/Engine/EngineTest.h"

#include <functional>

namespace Engine {
namespace {

using PhysicsTest = Testing::EngineTest;

constexpr Base::Ray kAlongZ{{0, 0, -10}, {0, 0, 1}};

TEST_F(PhysicsTest, ShapesFollowTheirObjects) {
    // A unit box at the origin has its near face at z = -0.5, so 9.5. Turned by 45 degrees it
    // shows an edge, at 10 - 0.7071. A sphere takes the largest scale: radius 5, met 3 off its
    // centre, gives 10 - 4. The capsule scaled to radius 1 and met 0.9 off gives 10 - 0.4359. A
    // ray that starts inside a shape does not hit it.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {R"(<BoxCollider/>)", 9.5f},
        {R"(<BoxCollider size="4 1 1" scale="2 1 1" angles="0 90 0"/>)", 6},
        {R"(<BoxCollider angles="0 45 0"/>)", 9.2929f},
        {R"(<BoxCollider center="0 0 1" scale="-2"/>)", 7},
        {R"(<BoxCollider offset="0.51 0 0"/>)", {}},
        {R"(<BoxCollider center="3 0 0" offset="-3 0 0"/>)", 9.5f},
        {R"(<BoxCollider center="2 0 0" offset="-1 0 0" angles="0 0 90"/>)", {}},
        {R"(<BoxCollider center="1 0 0" offset="1 0 0" angles="0 180 0"/>)", 9.5f},
        {R"(<BoxCollider offset="0.75 0 0" angles="0 45 0"/>)", {}},
        {R"(<BoxCollider offset="0 0 -10"/>)", {}},
        {R"(<BoxCollider offset="0 0 -20"/>)", {}},
        {R"(<BoxCollider scale="0"/>)", {}},
        {R"(<BoxCollider enabled="false"/>)", {}},
        {R"(<SphereCollider radius="1" scale="1 5 1" offset="3 0 0"/>)", 6},
        {R"(<SphereCollider offset="0.6 0 0"/>)", {}},
        {R"(<SphereCollider radius="11"/>)", {}},
        {R"(<SphereCollider active="false"/>)", {}},
        {R"(<CapsuleCollider direction="2"/>)", 9},
        {R"(<CapsuleCollider radius="1" height="4" angles="0 90 0"/>)", 9},
        {R"(<CapsuleCollider offset="0.9 0 0" scale="2 1 1"/>)", 9.5641f},
        {R"(<CapsuleCollider radius="1" height="1"/>)", 9},
        {R"(<CapsuleCollider offset="0 0 -10"/>)", {}},
    };
    for (const auto& [xml, distance] : cases) {
        SceneObject& object = Build(xml);
        const std::optional<RaycastHit> hit = Physics::Raycast(kAlongZ);
        // A miss counts as -1, which no hit can have, so an unexpected hit and an unexpected miss
        // both fail.
        EXPECT_NEAR(hit ? hit->distance : -1, distance.value_or(-1), 1e-3) << xml;
        // Removed at once, so the next case has the scene to itself.
        object.DestroyImmediately();
    }
}

TEST_F(PhysicsTest, TheNearestWithinReachAndMaskIsHit) {
    SceneObject& far = Build(R"(<BoxCollider layer="8"/>)");
    // Layer 31 is the top bit of a 32-bit mask, and a query without a mask must still include it.
    SceneObject& near = Build(R"(<SphereCollider layer="31" offset="0 0 -5"/>)");

    EXPECT_EQ(&Physics::Raycast(kAlongZ)->collider->Owner(), &near);
    EXPECT_EQ(Physics::RaycastAll(kAlongZ).size(), 2u);
    // The box's face is 9.5 away, just out of a reach of 9. With 10 it is hit, and the mask lets
    // the ray pass the nearer sphere.
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 9, 1 << 8));

    const RaycastHit hit = Physics::Raycast(kAlongZ, 10, 1 << 8).value();
    EXPECT_EQ(&hit.collider->Owner(), &far);
    EXPECT_EQ(hit.point, Vec3(0, 0, -0.5f));
    EXPECT_EQ(hit.normal, Vec3(0, 0, -1));
}

TEST_F(PhysicsTest, AQueryFollowsWhatMovedOrWasSwitchedSinceTheLast) {
    SceneObject& box = Build(R"(<BoxCollider/>)");
    EXPECT_NEAR(Physics::Raycast(kAlongZ)->distance, 9.5f, 1e-4);

    box.SetPosition({0, 0, 3});
    EXPECT_NEAR(Physics::Raycast(kAlongZ)->distance, 12.5f, 1e-4);
    // The box at z = 3 grows to a half size of 1.5, so its face comes forward from 2.5 to 1.5.
    box.Get<BoxCollider>()->SetSize(Vec3(3));
    EXPECT_NEAR(Physics::Raycast(kAlongZ)->distance, 11.5f, 1e-4);
    box.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kAlongZ));
    // A disabled collider is gone for overlaps as well as for rays.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 1).empty());
    box.Get<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 1).size(), 1u);
    box.DestroyImmediately();
    EXPECT_FALSE(Physics::Raycast(kAlongZ));
}

// The world is brought up to date only for what changed since the last query, so each change is made between two
// queries of one frame. A box beside the ray, or on it, under a holder at the origin; the ray's and a sphere's hit.
TEST_F(PhysicsTest, EachChangeIsSeenByTheNextQueryOfTheSameFrame) {
    struct Case {
        const char* change;
        bool onTheRay;
        std::function<void(SceneObject& box, SceneObject& holder)> make;
        std::optional<float> distance;
    };
    // The box beside the ray sits at x = 5 under the holder. Moving the holder to (-5, 0, 3)
    // brings it to z = 3, so 12.5; turning the holder swings it to z = 5, so 14.5. A width of 11
    // reaches from 5 back to -0.5, across the ray. No distance means that the ray must miss.
    const Case cases[] = {
        {"moved onto it", false, [](SceneObject& box, SceneObject&) { box.SetPosition({0, 0, 3}); }, 12.5f},
        {"moved twice", false,
         [](SceneObject& box, SceneObject&) {
             box.SetPosition({20, 0, 0});
             box.SetPosition({0, 0, 3});
         },
         12.5f},
        {"moved, read, moved again",
         true,
         [](SceneObject& box, SceneObject&) {
             box.SetPosition({0, 0, 3});
             // Reading the position between the two moves makes the object work it out. The second
             // move must still be noticed after that.
             EXPECT_EQ(box.Position(), Vec3(0, 0, 3));
             box.SetPosition({5, 0, 0});
         },
         {}},
        {"holder moved", false, [](SceneObject&, SceneObject& holder) { holder.SetPosition({-5, 0, 3}); }, 12.5f},
        {"holder turned", false, [](SceneObject&, SceneObject& holder) { holder.SetLocalEulerAngles({0, -90, 0}); },
         14.5f},
        {"stretched across it", false, [](SceneObject& box, SceneObject&) { box.SetLocalScale({11, 1, 1}); }, 9.5f},
        {"grown across it", false, [](SceneObject& box, SceneObject&) { box.Get<BoxCollider>()->SetSize({11, 1, 1}); },
         9.5f},
        {"given another parent", false,
         [](SceneObject& box, SceneObject& holder) {
             SceneObject& other = SceneObject::Create("Other", holder);
             other.SetLocalPosition({-5, 0, 0});
             // The box keeps its local offset of 5 under the new parent at -5, and so lands on the
             // ray.
             box.SetParent(other);
         },
         9.5f},
        {"created on it", false,
         [this](SceneObject&, SceneObject& holder) { Build(R"(<BoxCollider offset="0 0 -3"/>)", holder); }, 6.5f},
        {"enabled", false,
         [this](SceneObject&, SceneObject& holder) {
             SceneObject& hidden = Build(R"(<BoxCollider offset="0 0 -3"/>)", holder);
             hidden.SetActive(false);
             // This query runs while the collider is inactive, so switching it on is a change of
             // its own and not part of its creation.
             EXPECT_FALSE(Physics::Raycast(kAlongZ));
             hidden.SetActive(true);
         },
         6.5f},
        {"moved off it", true, [](SceneObject& box, SceneObject&) { box.SetPosition({0, 5, 0}); }, {}},
        {"scaled to nothing", true, [](SceneObject& box, SceneObject&) { box.SetLocalScale(Vec3(0)); }, {}},
        {"disabled", true, [](SceneObject& box, SceneObject&) { box.Get<BoxCollider>()->SetEnabled(false); }, {}},
        {"holder deactivated", true, [](SceneObject&, SceneObject& holder) { holder.SetActive(false); }, {}},
        {"destroyed", true, [](SceneObject& box, SceneObject&) { box.Destroy(); }, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        SceneObject& holder = SceneObject::Create("Holder");
        SceneObject& box = Build(test.onTheRay ? "<BoxCollider/>" : R"(<BoxCollider offset="5 0 0"/>)", holder);
        // These queries also bring the world up to date before the change. Without them the change
        // would be taken in along with the creation, and the case would prove nothing.
        EXPECT_EQ(Physics::Raycast(kAlongZ).has_value(), test.onTheRay);
        EXPECT_EQ(Physics::SphereCast(kAlongZ.origin, 0.25f, kAlongZ.direction).has_value(), test.onTheRay);

        test.make(box, holder);
        const auto hit = Physics::Raycast(kAlongZ);
        const auto sphere = Physics::SphereCast(kAlongZ.origin, 0.25f, kAlongZ.direction);
        // Asserted rather than expected, because the hits are dereferenced below.
        ASSERT_EQ(hit.has_value(), test.distance.has_value());
        ASSERT_EQ(sphere.has_value(), test.distance.has_value());
        if (test.distance) {
            EXPECT_NEAR(hit->distance, *test.distance, 1e-4);
            // The sphere touches the face when its centre is still its radius of 0.25 away.
            EXPECT_NEAR(sphere->distance, *test.distance - 0.25f, 1e-3);
        }
        holder.DestroyImmediately();
        RunFrames();
        // Proves that nothing is left over to be hit in the next case.
        ASSERT_FALSE(Physics::Raycast(kAlongZ));
    }
}

// A floor whose top is at y = 0, and a wall whose near face is at x = 2.
class ShapeCastTest : public PhysicsTest {
protected:
    ShapeCastTest() {
        floor = &Build(R"(<BoxCollider size="20 1 20" offset="0 -0.5 0" layer="1"/>)");
        wall = &Build(R"(<BoxCollider size="1 10 20" offset="2.5 0 0" layer="2"/>)");
    }

    // Set by the constructor for the tests to compare with. The scene owns the objects.
    SceneObject* floor;
    SceneObject* wall;
};

TEST_F(ShapeCastTest, SpheresAndCapsulesMeetTheNearestSurface) {
    const RaycastHit down = Physics::SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}).value();
    EXPECT_EQ(&down.collider->Owner(), floor);
    // A cast's distance is how far the centre travels: from y = 3 down to 0.5, where a sphere of
    // that radius touches the floor. The hit point is on the surface, at y = 0.
    EXPECT_NEAR(down.distance, 2.5f, 1e-3);
    EXPECT_NEAR(glm::distance(down.normal, Vec3(0, 1, 0)), 0, 1e-3);
    EXPECT_NEAR(down.point.y, 0, 1e-3);

    const RaycastHit side = Physics::CapsuleCast({0, 1, 0}, {0, 2, 0}, 0.5f, {1, 0, 0}).value();
    EXPECT_EQ(&side.collider->Owner(), wall);
    // The side of the capsule meets the wall at x = 2 when its axis is at 1.5.
    EXPECT_NEAR(side.distance, 1.5f, 1e-3);
    EXPECT_NEAR(glm::distance(side.normal, Vec3(-1, 0, 0)), 0, 1e-3);

    // Slanting down towards the wall: both are met, the floor first; a mask keeps one.
    const std::vector<RaycastHit> both = Physics::SphereCastAll({0, 3, 0}, 0.5f, {1, -1, 0});
    ASSERT_EQ(both.size(), 2u);
    // On this slant the sphere moves as far sideways as down. It meets the wall after 1.5 sideways
    // and the floor after 2.5 down, and hits are sorted by distance, so the wall is first.
    EXPECT_EQ(&both[0].collider->Owner(), wall);
    EXPECT_LT(both[0].distance, both[1].distance);
    EXPECT_EQ(Physics::SphereCastAll({0, 3, 0}, 0.5f, {1, -1, 0}, Base::kInfinity, 1 << 1).size(), 1u);
    // The floor is met after 2.5, so a reach of 2.4 falls short.
    EXPECT_FALSE(Physics::SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, 2.4f));
    // Sunk into the floor already: met at once going further in, not met going along it or out of it.
    const std::optional<RaycastHit> deeper = Physics::SphereCast({-3, 0.2f, 0}, 0.5f, {0, -1, 0}, 2, 1 << 1);
    ASSERT_TRUE(deeper);
    EXPECT_EQ(&deeper->collider->Owner(), floor);
    // The centre is at 0.2 with a radius of 0.5, so the sphere is 0.3 deep at the start and does
    // not have to travel to touch.
    EXPECT_EQ(deeper->distance, 0);
    EXPECT_FALSE(Physics::SphereCast({-3, 0.2f, 0}, 0.5f, {-1, 0, 0}, 2, 1 << 1));
    EXPECT_FALSE(Physics::SphereCast({-3, 0.2f, 0}, 0.5f, {0, 1, 0}, 2, 1 << 1));
    // A cast with no direction finds nothing, rather than dividing by a length of zero.
    EXPECT_FALSE(Physics::SphereCast({0, 3, 0}, 0.5f, {0, 0, 0}));
}

TEST_F(ShapeCastTest, OverlapsAndPenetrationsTellWhereAndHowDeep) {
    EXPECT_EQ(Physics::OverlapSphere({0, 0.4f, 0}, 0.5f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0.6f, 0}, 0.5f).empty());
    // At x = 1.6 the wall is 0.4 away and the lower end is 0.4 above the floor, both less than the
    // radius of 0.5. The mask for layer 2 then leaves the wall.
    EXPECT_EQ(Physics::OverlapCapsule({1.6f, 0.4f, 0}, {1.6f, 2, 0}, 0.5f).size(), 2u);
    EXPECT_EQ(Physics::OverlapCapsule({1.6f, 0.4f, 0}, {1.6f, 2, 0}, 0.5f, 1 << 2).size(), 1u);

    SceneObject& ball = Build(R"(<SphereCollider layer="3"/>)");
    const Collider& sphere = *ball.Get<SphereCollider>();
    const Collider& ground = *floor->Get<BoxCollider>();
    // The poses passed in are the ones used, not those of the objects: the ball itself was built
    // at the origin. At a height of 0.3 with radius 0.5 it is 0.2 deep, and the direction is the
    // way the first collider must move to come free.
    const auto sunk = Physics::ComputePenetration(sphere, {0, 0.3f, 0}, {}, ground, floor->Position(), {}).value();
    EXPECT_NEAR(glm::distance(sunk.direction, Vec3(0, 1, 0)), 0, 1e-3);
    EXPECT_NEAR(sunk.distance, 0.2f, 1e-3);
    // With the two colliders swapped the direction is reversed, as it is now the floor that has to
    // move.
    const auto pushed = Physics::ComputePenetration(ground, floor->Position(), {}, sphere, {0, 0.3f, 0}, {}).value();
    EXPECT_NEAR(glm::distance(pushed.direction, Vec3(0, -1, 0)), 0, 1e-3);
    // At 0.6 the ball clears the floor by 0.1, and there is no result at all rather than a depth
    // of zero.
    EXPECT_FALSE(Physics::ComputePenetration(sphere, {0, 0.6f, 0}, {}, ground, floor->Position(), {}));
}

}  // namespace
}  // namespace Engine
