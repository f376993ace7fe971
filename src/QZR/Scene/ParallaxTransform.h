#pragma once

#include "QZR/Core/QZRBehaviour.h"

namespace QZR {

// Moves its object by a share of how far `anchor` has moved since the start, axis by axis, within optional bounds:
// layers of scenery that drift slower or faster than what the camera follows.
class ParallaxTransform : public QZRBehaviour {
public:
    // Takes the anchor's place and its own as the start.
    void Initialize();

    Engine::OptionalRef<Engine::SceneObject> anchor;
    Engine::Vec3 translateFactor{0};
    bool useMinLocalPosition = false;
    Engine::Vec3 minLocalPosition{0};
    bool useMaxLocalPosition = false;
    Engine::Vec3 maxLocalPosition{0};
    bool initialized = false;
    Engine::Vec3 anchorStartPosition{0};
    Engine::Vec3 startPosition{0};

protected:
    Engine::Routine Init() override;

private:
    void LateUpdate() override;

    DESCRIBE(ParallaxTransform, QZRBehaviour, anchor, translateFactor, useMinLocalPosition, minLocalPosition,
             useMaxLocalPosition, maxLocalPosition, initialized, anchorStartPosition, startPosition)
};

}  // namespace QZR
