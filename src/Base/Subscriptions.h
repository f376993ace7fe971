#pragma once

#include "Base/Event.h"

namespace Base {

// Remembers the events that an object listens to, so that it can leave them all without naming them again.
// The events have to outlive it, as static ones do.
class Subscriptions {
public:
    template <class Event, class Owner, class Listener>
    void Add(Event& event, Owner* owner, Listener listener) {
        event.Add(owner, listener);
        entries.push_back({&event, owner});
    }

    void Clear() {
        for (const Entry& entry : entries)
            entry.event->RemoveAll(entry.owner);
        entries.clear();
    }

private:
    struct Entry {
        AnyEvent* event;
        const Object* owner;
    };

    std::vector<Entry> entries;
};

}  // namespace Base
