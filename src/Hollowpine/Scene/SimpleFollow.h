#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// Keeps its object at an offset from another, after the frame's updates: at once, or easing there on game time.
class SimpleFollow : public Engine::Behaviour {
public:
    Engine::OptionalRef<Engine::SceneObject> followTransform;
    Engine::Vec3 offset{0};
    bool smooth = false;
    float followLerpRate = 8;  // the share of the way covered in a second, at small frame times

private:
    void LateUpdate() override;

    DESCRIBE(SimpleFollow, Engine::Behaviour, followTransform, offset, smooth, followLerpRate)
};

}  // namespace Hollowpine
