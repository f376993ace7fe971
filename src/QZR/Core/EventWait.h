#pragma once

#include "QZR/Events/CoreEventSystem.h"
#include "QZR/Services/ServiceRef.h"

#include <optional>

namespace QZR {

// What the waits for an event share. A routine waits on one with `co_await wait`, which polls IsDone once a frame.
// The wait listens from its making until Dispose, so it can be armed again with ResetEvent; it leaves the event at
// the latest when it is destroyed, which a stopped routine's frame does too.
class EventWait : public Base::Object {
public:
    EventWait(const EventWait&) = delete;
    EventWait& operator=(const EventWait&) = delete;
    ~EventWait() override { Dispose(); }

    bool KeepWaiting() const { return !triggered; }
    bool IsDone() const { return triggered; }
    void ResetEvent() { triggered = false; }
    // Leaves the event, under the registering context in which it was joined. Later raises change nothing.
    void Dispose();

protected:
    EventWait() = default;

    // Under `context`, or, when it is null, under the one that the caller has open.
    template <class Event, class Action>
    void Subscribe(Event& event, const Action& action, IEventSystem::Context context) {
        system = eventSystem.Value();
        if (context) {
            const auto scope = system->SetRegisteringContext(context);
            event.AddListener(action);
        } else {
            event.AddListener(action);
        }
        subscribedContext = context ? context : system->RegisteringContext();
        subscribedEvent = event;
        subscribedAction = action;
    }

    bool triggered = false;

private:
    ServiceRef<IEventSystem, CoreEventSystem> eventSystem;
    Base::Ref<CoreEventSystem> system;
    Base::Ref<CoreEventBase> subscribedEvent;
    std::optional<CoreActionBase> subscribedAction;
    IEventSystem::Context subscribedContext = nullptr;
};

}  // namespace QZR
