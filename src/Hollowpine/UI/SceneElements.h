#pragma once

#include "Engine/Forward.h"

// What one screen marks for the effects of another.
namespace Hollowpine::SceneElements {

// Where reward particles fly to.
Base::Ref<Engine::RectTransform> ParticlesTarget();
void SetUIParticlesTarget(Base::Ref<Engine::RectTransform> rectTransform);

}  // namespace Hollowpine::SceneElements
