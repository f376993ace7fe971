/*
 * Subscribes described methods to events by name while a component is enabled. Each target record
 * is its own registering context, which lets OnDisable undo what OnEnable registered. The record's
 * address is the key, so the records must not move in memory between the two.
 */
#include "QZR/Events/EventReceiver.h"

#include "Base/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Events/CoreEventSystem.h"
#include "QZR/Services/ServiceRef.h"

#include <fmt/format.h>

namespace QZR {

REGISTER(EventReceiver)
REGISTER(EventTester)

namespace {

std::string NameOf(const Base::Ref<Base::Object>& object) {
    if (!object)
        return "null";
    if (const auto* sceneObject = dynamic_cast<const Engine::SceneObject*>(object.Get()))
        return sceneObject->Name();
    if (const auto* component = dynamic_cast<const Engine::Component*>(object.Get()))
        return component->Owner().Name();
    return std::string(Base::PlaceOf(*object.Get()).type->Name());
}

}  // namespace

bool EventTarget::Register() {
    const ServiceRef<IEventSystem, CoreEventSystem> eventSystem;
    const Base::Method* resolved = method.Info();
    bool registered = false;
    if (eventSystem.Value() && target && resolved) {
        // Lives to the end of the block, so Register runs with the context set, and none is left
        // set afterwards.
        const auto context = eventSystem.Value()->SetRegisteringContext(this);
        registered = eventSystem.Value()->Register(eventName, *target.Get(), *resolved,
                                                   [](std::string_view error) { Base::Log::Error(error); });
    }
    if (!registered) {
        // The event system has already logged its own reason; a missing service, target or method
        // is reported here first.
        Base::Log::Error("Couldn't Register to event {} for target {} with method {}", eventName, NameOf(target),
                         method.methodName);
    }
    return registered;
}

void EventTarget::Unregister() {
    const ServiceRef<IEventSystem, CoreEventSystem> eventSystem;
    if (eventSystem.Value())
        eventSystem.Value()->UnregisterFromAllEvents(this);
}

std::string EventTarget::ToString() const {
    return fmt::format("Event Target:\n<b>eventName</b> {}\n<b>target</b> {}\n<b>method</b> {}", eventName,
                       NameOf(target), method.methodName);
}

void EventReceiver::OnEnable() {
    for (size_t index = 0; index < targets.size(); ++index) {
        if (!targets[index].Register())
            Base::Log::Error("target {} failed to register in scene {}", index, Engine::Scene::CurrentName());
    }
}

void EventReceiver::OnDisable() {
    // A target that failed to register has no record in the event system, so its Unregister
    // changes nothing.
    for (EventTarget& target : targets)
        target.Unregister();
}

// Fits an event that carries exactly one int, such as IntEvent.
void EventTester::IntFunction(int intParam) {
    Base::Log::Info("Received int {}", intParam);
}

}  // namespace QZR
