#pragma once

#include "Engine/Forward.h"

// How much a camera sees.
namespace Hollowpine {

// Width and height.
Base::Vec2 GetFrustumSizeAtDistance(const Engine::Camera& camera, float distance);
// In degrees.
float HorizontalFieldOfView(const Engine::Camera& camera);

}  // namespace Hollowpine
