/*
 * Keeps a single reference for the whole program, so setting a new target replaces the one before
 * for every reader.
 */
#include "Hollowpine/UI/SceneElements.h"

namespace Hollowpine::SceneElements {
namespace {

Base::Ref<Engine::RectTransform> particlesTarget;

}  // namespace

Base::Ref<Engine::RectTransform> ParticlesTarget() {
    return particlesTarget;
}

void SetUIParticlesTarget(Base::Ref<Engine::RectTransform> rectTransform) {
    particlesTarget = std::move(rectTransform);
}

}  // namespace Hollowpine::SceneElements
