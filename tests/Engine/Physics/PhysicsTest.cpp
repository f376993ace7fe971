#include "Engine/Physics/Physics.h"

#include "Support/Engine/EngineTest.h"

namespace Engine {
namespace {

using PhysicsTest = Testing::EngineTest;

constexpr Base::Ray kAlongZ{{0, 0, -10}, {0, 0, 1}};

TEST_F(PhysicsTest, ShapesFollowTheirObjects) {
    const std::pair<const char*, std::optional<float>> cases[] = {
        {R"(<BoxCollider/>)", 9.5f},
        {R"(<BoxCollider size="4 1 1" scale="2 1 1" angles="0 90 0"/>)", 6},
        {R"(<BoxCollider angles="0 45 0"/>)", 9.2929f},
        {R"(<BoxCollider center="0 0 1" scale="-2"/>)", 7},
        {R"(<BoxCollider offset="0.51 0 0"/>)", {}},
        {R"(<BoxCollider offset="0.75 0 0" angles="0 45 0"/>)", {}},
        {R"(<BoxCollider offset="0 0 -10"/>)", {}},
        {R"(<BoxCollider offset="0 0 -20"/>)", {}},
        {R"(<BoxCollider scale="0"/>)", {}},
        {R"(<BoxCollider enabled="false"/>)", {}},
        {R"(<SphereCollider radius="1" scale="1 5 1" offset="3 0 0"/>)", 6},
        {R"(<SphereCollider offset="0.6 0 0"/>)", {}},
        {R"(<SphereCollider radius="11"/>)", {}},
        {R"(<SphereCollider active="false"/>)", {}},
    };
    for (const auto& [xml, distance] : cases) {
        SceneObject& object = Build(xml);
        const std::optional<RaycastHit> hit = Physics::Raycast(kAlongZ);
        EXPECT_NEAR(hit ? hit->distance : -1, distance.value_or(-1), 1e-3) << xml;
        object.DestroyImmediately();
    }
}

TEST_F(PhysicsTest, TheNearestWithinReachAndMaskIsHit) {
    SceneObject& far = Build(R"(<BoxCollider layer="8"/>)");
    SceneObject& near = Build(R"(<SphereCollider layer="31" offset="0 0 -5"/>)");

    EXPECT_EQ(&Physics::Raycast(kAlongZ)->collider->Owner(), &near);
    EXPECT_EQ(Physics::RaycastAll(kAlongZ).size(), 2u);
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 9, 1 << 8));

    const RaycastHit hit = Physics::Raycast(kAlongZ, 10, 1 << 8).value();
    EXPECT_EQ(&hit.collider->Owner(), &far);
    EXPECT_EQ(hit.point, Vec3(0, 0, -0.5f));
    EXPECT_EQ(hit.normal, Vec3(0, 0, -1));
}

}  // namespace
}  // namespace Engine
