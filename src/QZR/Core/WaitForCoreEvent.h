#pragma once

#include "QZR/Core/EventWait.h"

namespace QZR {

// Waits until an event of the event system is raised, listening under the context given.
//     WaitForCoreEvent<IntEvent, int> scored(events->onScore, this);
//     co_await scored;
//     Use(scored.GetParam());
template <class T, class... U>
class WaitForCoreEvent;

template <class T>
class WaitForCoreEvent<T> : public EventWait {
public:
    WaitForCoreEvent(T& theEvent, IEventSystem::Context context) : myEvent(theEvent), context(context) {
        Subscribe(myEvent, CoreAction<>(this, &WaitForCoreEvent::OnEventTriggered), context);
        ResetEvent();
    }

    // Ends the wait without the event.
    void CancelWait() { triggered = true; }

    T& myEvent;
    IEventSystem::Context context;

private:
    void OnEventTriggered() { triggered = true; }
};

// Keeps the payload of the first raise, until ResetEvent.
template <class T, class U>
class WaitForCoreEvent<T, U> : public EventWait {
public:
    WaitForCoreEvent(T& theEvent, IEventSystem::Context context) : myEvent(theEvent), context(context) {
        Subscribe(myEvent, CoreAction<U>(this, &WaitForCoreEvent::OnEventTriggered), context);
        ResetEvent();
    }

    const U& GetParam() const { return param; }

    T& myEvent;
    IEventSystem::Context context;

private:
    void OnEventTriggered(U value) {
        if (triggered)
            return;
        param = std::move(value);
        triggered = true;
    }

    U param{};
};

}  // namespace QZR
