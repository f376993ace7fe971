/*
 * Checks the geometry behind the sphere character: what a cast hit derives from its normal, where
 * a capsule's end centres lie and how a character sphere is placed in the world. Hit() always
 * casts straight down, so the expected dots and angles depend on the normal alone. The hit cases
 * are plain values, while the capsule and sphere cases need scene objects and so use the engine
 * fixture.
 */
#include "Hollowpine/Characters/EnhancedPhysics.h"

#include "Base/Rotations.h"
#include "Hollowpine/Characters/CharacterController3D.h"
#include "Support/Engine/EngineTest.h"

namespace Hollowpine {
namespace {

using Engine::Vec3;
using SphereCastHit = EnhancedPhysics::SphereCastHit;

using EnhancedPhysicsTest = Testing::EngineTest;

SphereCastHit Hit(Vec3 point, Vec3 normal, float radius = 0.5f) {
    Engine::RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = 1;
    return SphereCastHit({Vec3(0, 2, 0), radius}, Vec3(0, -1, 0), hit);
}

TEST(SphereCastHitTest, AnglesAndSnapsFollowTheNormalAndAnEmptyHitIsFlat) {
    const SphereCastHit none;
    EXPECT_FALSE(none.success);
    EXPECT_EQ(none.angle(), 0);
    EXPECT_EQ(none.normalDot(), 0);
    EXPECT_EQ(none.zenithDot(), 0);

    // With a cast along (0, -1, 0), normalDot is minus the normal's y and zenithDot is that y: a
    // 45 degree slope gives -0.707 and 0.707.
    const struct {
        Vec3 normal;
        float angle, zenith, normalDot;
    } cases[] = {
        {{0, 1, 0}, 0, 1, -1},
        {{1, 0, 0}, 90, 0, 0},
        {Base::Normalized(Vec3(1, 1, 0)), 45, std::sqrt(0.5f), -std::sqrt(0.5f)},
    };
    for (const auto& c : cases) {
        const SphereCastHit hit = Hit(Vec3(1, 0, 0), c.normal);
        EXPECT_TRUE(hit.success);
        EXPECT_NEAR(hit.angle(), c.angle, 1e-3f);
        EXPECT_NEAR(hit.zenithDot(), c.zenith, 1e-6f);
        EXPECT_NEAR(hit.normalDot(), c.normalDot, 1e-6f);
    }
    // The snap goes from the contact point along the normal by the radius plus any spacing: 0.4,
    // then 0.4 + 0.02 = 0.42.
    const SphereCastHit floor = Hit(Vec3(1, 0, 2), Vec3(0, 1, 0), 0.4f);
    EXPECT_EQ(floor.SphereSnap(), Vec3(1, 0.4f, 2));
    EXPECT_NEAR(floor.SphereSnap(0.02f).y, 0.42f, 1e-6f);
}

TEST_F(EnhancedPhysicsTest, CapsuleCentresLieAlongItsLocalZAndASphereSeesTheScaleOnlyInTheWorld) {
    auto& capsule = Engine::SceneObject::Create("Capsule").Add<Engine::CapsuleCollider>();
    capsule.SetHeight(2);
    capsule.SetRadius(0.5f);
    capsule.center = Vec3(0);
    // Each centre is half the height less the radius from the middle: 2 / 2 - 0.5 = 0.5.
    EXPECT_EQ(CapsuleColliderExtensions::BottomSphereCenter(capsule), Vec3(0, 0, -0.5f));
    EXPECT_EQ(CapsuleColliderExtensions::TopSphereCenter(capsule), Vec3(0, 0, 0.5f));
    // Shorter than its width: the two change sides.
    capsule.SetHeight(0.5f);
    // 0.5 / 2 - 0.5 = -0.25, and the bottom centre is at minus that.
    EXPECT_EQ(CapsuleColliderExtensions::BottomSphereCenter(capsule), Vec3(0, 0, 0.25f));
    capsule.Owner().SetPosition({1, 2, 3});
    capsule.center = Vec3(0, 1, 0);
    EXPECT_EQ(CapsuleColliderExtensions::WorldCenter(capsule), Vec3(1, 3, 3));

    Engine::SceneObject& body = Engine::SceneObject::Create("Body");
    body.SetPosition({4, 0, 0});
    body.SetLocalScale(Vec3(2));
    Testing::ExpectError("Collision spheres list of character Body is empty");
    auto& character = body.Add<CharacterController3D>();
    const EnhancedPhysics::CharacterSphere sphere(&character, Vec3(0, 1, 0), 0.5f);
    EXPECT_FALSE(sphere.sphereCollider);
    // The body's scale doubles the offset of 1, but lowBound() takes off the plain radius: 2 - 0.5
    // = 1.5.
    EXPECT_EQ(sphere.worldPosition(), Vec3(4, 2, 0));
    EXPECT_EQ(sphere.lowBound(), 1.5f);
    const EnhancedPhysics::PhysicsIteration pose(body.Position(), body.Rotation(), Vec3(0));
    // At a given pose the offset is not scaled, so y is 1 here.
    EXPECT_EQ(sphere.PositionAtCharacterPhysicsIteration(pose), Vec3(4, 1, 0));
}

}  // namespace
}  // namespace Hollowpine
