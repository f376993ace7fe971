#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
struct RaycastHit;
}

namespace Hollowpine {

// A base for behaviours that relay callbacks: the usual shapes, and for each a handler that ignores its call, to stand
// in a callback that nobody has set.
class EventsManager : public Engine::Behaviour {
public:
    using DefaultCallback = std::function<void()>;
    using IntCallback = std::function<void(int)>;
    using FloatCallback = std::function<void(float)>;
    using BoolCallback = std::function<void(bool)>;
    using RaycastHitCallback = std::function<void(const Engine::RaycastHit&)>;

protected:
    static void DefaultEvent() {}
    static void IntEvent(int) {}
    static void FloatEvent(float) {}
    static void BoolEvent(bool) {}
    static void RaycastHitEvent(const Engine::RaycastHit&) {}
};

}  // namespace Hollowpine
