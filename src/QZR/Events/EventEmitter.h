#pragma once

#include "QZR/Core/QZRBehaviour.h"
#include "QZR/Events/CoreEvent.h"

#include <memory>
#include <vector>

namespace QZR {

// An event of the event system named by its field, with the values to raise it with. Of the values, the event's
// payload takes the one of its kind: a whole number, a text, a float, a flag, or an object reference; a payload of
// another kind is raised with its empty value.
struct EventSource {
    // Finds the event and prepares the values. What it cannot find is an error in the log, and leaves it silent.
    void Init();
    // Raises it, when Init found it.
    void Emit() const;
    bool IsResolved() const { return eventInvokeMethodInfo != nullptr; }

    std::string eventName;
    int Int32Parameter = 0;
    std::string StringParameter;
    float FloatParameter = 0;
    bool BooleanParameter = false;
    Base::Ref<Base::Object> ObjectParameter;

    DESCRIBE_RECORD(EventSource, eventName, Int32Parameter, StringParameter, FloatParameter, BooleanParameter,
                    ObjectParameter)

private:
    Base::Ref<CoreEventBase> evt;
    Base::Place eventPlace{};  // for the call, while evt lives
    const Base::Method* eventInvokeMethodInfo = nullptr;
    std::vector<std::shared_ptr<void>> parameters;
};

// Raises events named in its data. It finds them once, as it starts.
class EventEmitter : public QZRBehaviour {
public:
    // Each source that was found, in order.
    void EmitAll() const;
    // The first source of that name; an error in the log when there is none.
    void Emit(std::string_view eventName) const;

    std::vector<EventSource> eventsSource;

protected:
    Engine::Routine Init() override;

    DESCRIBE(EventEmitter, QZRBehaviour, eventsSource, EmitAll)
};

}  // namespace QZR
