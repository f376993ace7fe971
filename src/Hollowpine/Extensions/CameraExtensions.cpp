/*
 * Works out how much a camera sees from its field of view and aspect.
 */
#include "Hollowpine/Extensions/CameraExtensions.h"

#include "Base/Maths.h"
#include "Engine/Rendering/Camera.h"
#include "Hollowpine/Maths/EnhancedMath.h"

#include <cmath>

namespace Hollowpine {

Base::Vec2 GetFrustumSizeAtDistance(const Engine::Camera& camera, float distance) {
    return EnhancedMath::GetFrustumAtDistance(camera.fieldOfView, camera.Aspect(), distance);
}

float HorizontalFieldOfView(const Engine::Camera& camera) {
    // At distance 1, half the width is the tangent of half the angle: a width of 2 gives 90
    // degrees.
    return 2 * std::atan(GetFrustumSizeAtDistance(camera, 1).x / 2) * Base::kRadToDeg;
}

}  // namespace Hollowpine
