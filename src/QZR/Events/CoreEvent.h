#pragma once

#include "Base/Reflection/Describe.h"
#include "QZR/Events/CoreAction.h"

namespace QZR {

class IEventSystem;

// An event of an event container, whatever it carries. A raise runs, in order, the listeners that it began with; what
// one of them throws reaches the raiser.
class CoreEventBase : public Base::Object {
public:
    void SetEventSystem(IEventSystem& system);
    // In the order of their calls.
    const std::vector<CoreActionBase>& Listeners() const { return listeners; }
    // None or one.
    virtual std::vector<Base::TypeGetter> Parameters() const = 0;

protected:
    void Raise(const void* payload = nullptr) const;
    void Register(const CoreActionBase& action);
    void Unregister(const CoreActionBase& action);
    void Append(const CoreActionBase& action);
    void Erase(const CoreActionBase& action);

private:
    friend class CoreEventReflectionHelper;
    friend class CoreEventSystem;

    Base::Ref<IEventSystem> eventSystem;
    std::vector<CoreActionBase> listeners;

    DESCRIBE(CoreEventBase, Base::Object)
};

// An event with one value, or none: CoreEvent<>.
template <class... Payload>
class CoreEvent : public CoreEventBase {
public:
    using Action = CoreAction<Payload...>;

    void Invoke(Payload... payload) const { Raise(&payload...); }

    // These need a registering context, and act on that context's subscriptions. Adding twice listens twice.
    void AddListener(const Action& action) { Register(action); }
    void RemoveListener(const Action& action) { Unregister(action); }

    // These pass by the event system.
    void DirectAddListener(const Action& action) { Append(action); }
    void DirectRemoveListener(const Action& action) { Erase(action); }

    std::vector<Base::TypeGetter> Parameters() const override { return {&Base::TypeOf<Payload>...}; }

    DESCRIBE(CoreEvent, CoreEventBase, Invoke)
};

template <class... Payload>
using GameEvent = CoreEvent<Payload...>;
using BoolEvent = CoreEvent<bool>;
using IntEvent = CoreEvent<int>;

}  // namespace QZR
