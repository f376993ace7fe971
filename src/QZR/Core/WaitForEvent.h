#pragma once

#include "QZR/Core/EventWait.h"

#include <functional>

namespace QZR {

// Waits until an event is raised, listening under the registering context that the caller has open:
// WaitForEvent<> for an event without a payload, WaitForEvent<TP> to hand each payload to an action, and
// WaitForEvent<T, U> to keep the latest payload of an event of class T.
template <class... Parameters>
class WaitForEvent;

template <>
class WaitForEvent<> : public EventWait {
public:
    explicit WaitForEvent(GameEvent<>& theEvent) : myEvent(theEvent) {
        Subscribe(myEvent, CoreAction<>(this, &WaitForEvent::OnEventTriggered), nullptr);
    }

    void CancelWait() { triggered = true; }

    GameEvent<>& myEvent;

private:
    void OnEventTriggered() { triggered = true; }
};

template <class TP>
class WaitForEvent<TP> : public EventWait {
public:
    using Action = std::function<void(const TP&)>;

    WaitForEvent(GameEvent<TP>& theEvent, Action parameterAction) : myEvent(theEvent) {
        SetParameterAction(std::move(parameterAction));
        Subscribe(myEvent, CoreAction<TP>(this, &WaitForEvent::OnEventTriggered), nullptr);
        ResetEvent();
    }

    void SetParameterAction(Action parameterAction) { myAction = std::move(parameterAction); }
    void CancelWait() { triggered = true; }

    GameEvent<TP>& myEvent;

private:
    // On every raise, for as long as it listens.
    void OnEventTriggered(TP evParam) {
        if (myAction)
            myAction(evParam);
        triggered = true;
    }

    Action myAction;
};

template <class T, class U>
class WaitForEvent<T, U> : public EventWait {
public:
    explicit WaitForEvent(T& theEvent) : myEvent(theEvent) {
        Subscribe(myEvent, CoreAction<U>(this, &WaitForEvent::OnEventTriggered), nullptr);
        ResetEvent();
    }

    const U& GetParam() const { return param; }

    T& myEvent;

private:
    void OnEventTriggered(U value) {
        param = std::move(value);
        triggered = true;
    }

    U param{};
};

}  // namespace QZR
