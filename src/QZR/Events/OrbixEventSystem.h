#pragma once

#include "QZR/Events/EventSystemRef.h"

namespace QZR {

class OrbixEventContainer : public CoreEventContainer {
public:
    BoolEvent test;

    DESCRIBE(OrbixEventContainer, CoreEventContainer, test)
};

// The game's event service, which the "DynamicServices" asset binds to IEventSystem.
class OrbixEventSystem : public CoreEventSystem {
public:
    using Ref = EventSystemRef<OrbixEventContainer, OrbixEventSystem>;

    OrbixEventSystem();
};

// A listener's whole life in one call: it subscribes, hears one raise, and leaves.
class OrbixEventSystemExample : public Base::Object {
public:
    void Run();

private:
    void OnTest(bool value);

    OrbixEventSystem::Ref eventSystem;
};

}  // namespace QZR
