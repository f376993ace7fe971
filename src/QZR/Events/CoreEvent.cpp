/*
 * Keeps an event's listeners in call order; Register and Unregister go through the event system,
 * so SetEventSystem must come first.
 */
#include "QZR/Events/CoreEvent.h"

#include "QZR/Events/IEventSystem.h"

#include <algorithm>

namespace QZR {

void CoreEventBase::SetEventSystem(IEventSystem& system) {
    eventSystem = system;
}

void CoreEventBase::Raise(const void* payload) const {
    // The loop runs over a copy, since a listener may change the list while it runs.
    for (const CoreActionBase& listener : std::vector(listeners))
        listener.Call(payload);
}

void CoreEventBase::Register(const CoreActionBase& action) {
    eventSystem->Register(*this, action);
}

void CoreEventBase::Unregister(const CoreActionBase& action) {
    eventSystem->Unregister(*this, action);
}

void CoreEventBase::Append(const CoreActionBase& action) {
    listeners.push_back(action);
}

void CoreEventBase::Erase(const CoreActionBase& action) {
    const auto latest = std::find(listeners.rbegin(), listeners.rend(), action);
    // The base of a reverse iterator lies one past its element, hence std::next: erasing A from
    // [A, B, A] leaves [A, B].
    if (latest != listeners.rend())
        listeners.erase(std::next(latest).base());
}

}  // namespace QZR
