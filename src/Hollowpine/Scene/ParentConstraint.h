#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// Holds its object where a child of `anchor` at `localPosition` would be, turned as `anchor` is, without being its
// child: after the frame's updates, so that it sees where the anchor ended up.
class ParentConstraint : public Engine::Behaviour {
public:
    // False without an anchor. An anchor that is this object or lies below it would chase itself: it is cleared, and
    // the answer is false.
    bool CheckParent();

    Engine::OptionalRef<Engine::SceneObject> anchor;
    Engine::Vec3 localPosition{0};
    bool useAnchorScale = false;  // the local scale becomes the anchor's times `localScale`
    Engine::Vec3 localScale{1};

private:
    void LateUpdate() override;

    DESCRIBE(ParentConstraint, Engine::Behaviour, anchor, localPosition, useAnchorScale, localScale)
};

}  // namespace Hollowpine
