#pragma once

#include "QZR/Core/QZRBehaviour.h"
#include "QZR/Reflection/SerializableMethodInfo.h"

#include <string>
#include <vector>

namespace QZR {

// A described method of an object, to be given an event of the event system by the event's name.
struct EventTarget {
    // Whether it now listens; the reason it does not is an error in the log. Its subscription is recorded under the
    // target record itself, so Unregister takes that one alone.
    bool Register();
    void Unregister();
    std::string ToString() const;

    std::string eventName;
    Base::Ref<Base::Object> target;
    SerializableMethodInfo method;

    DESCRIBE_RECORD(EventTarget, eventName, target, method)
};

// Listens to events by name, with the targets of its data, exactly while it is enabled.
class EventReceiver : public QZRBehaviour {
public:
    std::vector<EventTarget> targets;

protected:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(EventReceiver, QZRBehaviour, targets)
};

// A target for wiring tests: it logs what it is given.
class EventTester : public Engine::Behaviour {
public:
    void IntFunction(int intParam);

    DESCRIBE(EventTester, Engine::Behaviour, IntFunction)
};

}  // namespace QZR
