#pragma once

#include "Base/Reflection/Describe.h"
#include "Engine/Forward.h"

namespace Engine {

// What a state does as an animator enters it, beyond its tracks and calls: a registered class that the state names
// with <behaviour class="..."/>. One instance serves every animator that plays the controller, so it keeps nothing of
// any one of them.
class StateBehaviour : public Base::Object {
public:
    // In the animator's step after the state was entered, its first state included. `animatorObject` may be switched
    // off or destroyed here.
    virtual void OnStateEnter(SceneObject& animatorObject) = 0;

    DESCRIBE(StateBehaviour, Base::Object)
};

}  // namespace Engine
