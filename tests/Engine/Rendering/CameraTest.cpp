/*
 * Checks that a camera's conversions between world, screen, ray and clip space agree on one point
 * worked out by hand.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Input/Screen.h"
#include "Engine/Rendering/DrawList.h"
#include "Support/Engine/EngineTest.h"

namespace Engine {
namespace {

using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, PointsRaysAndThePictureAgree) {
    Screen::SetSize(500, 1000);
    Build(R"(<Camera isMain="false"/>)");
    Build(R"(<Camera offset="-10 0 0" angles="0 90 0" fieldOfView="90" enabled="false"/>)");
    // The first camera opts out with isMain, so this is the second, which counts as main even
    // while disabled.
    const Camera& camera = *Camera::Main();
    const Vec3 world(0, 5, -2.5f);

    // The camera looks along +x from 10 units away, so half the view is 10 high and 5 wide there;
    // 5 up and 2.5 right are each half of that, or 0.75 of 1000 and of 500.
    const Vec3 screen = camera.WorldToScreenPoint(world);
    EXPECT_LT(glm::distance(screen, Vec3(375, 750, 10)), 1e-2);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-3);

    const Base::Ray ray = camera.ScreenPointToRay(screen);
    // Holds only if the ray's direction has unit length.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-3);

    const Vec4 clip = camera.GetView().worldToClip * Vec4(world, 1);
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w, Vec2(0.5f)), 1e-4);
    // Ten units behind the camera, so the depth is negative.
    EXPECT_LT(camera.WorldToViewportPoint({-20, 0, 0}).z, 0);
}

}  // namespace
}  // namespace Engine
