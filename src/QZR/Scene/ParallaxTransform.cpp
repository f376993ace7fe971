#include "QZR/Scene/ParallaxTransform.h"

#include "Engine/Scene/SceneObject.h"

namespace QZR {

REGISTER(ParallaxTransform)

Engine::Routine ParallaxTransform::Init() {
    if (anchor)
        Initialize();
    co_return;
}

void ParallaxTransform::Initialize() {
    anchorStartPosition = anchor->Position();
    startPosition = LocalPosition();
    initialized = true;
}

void ParallaxTransform::LateUpdate() {
    if (!initialized || !anchor)
        return;
    Engine::Vec3 position = startPosition + (anchor->Position() - anchorStartPosition) * translateFactor;
    if (useMinLocalPosition)
        position = glm::max(position, minLocalPosition);
    if (useMaxLocalPosition)
        position = glm::min(position, maxLocalPosition);
    SetLocalPosition(position);
}

}  // namespace QZR
