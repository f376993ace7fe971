/*
 * Searches containers for an event by name and subscribes a described method to it. The listener
 * goes through the event's own Register, so the event system records it under the current context.
 */
#include "QZR/Events/CoreEventReflectionHelper.h"

#include "Base/Errors.h"

namespace QZR {
namespace {

CoreEventBase& FindEvent(std::string_view eventName, std::span<CoreEventContainer* const> containers) {
    for (CoreEventContainer* container : containers) {
        for (const auto& [name, event] : container->Events()) {
            if (name == eventName)
                return *event;
        }
    }
    throw Base::ArgumentError("{} not found", eventName);
}

}  // namespace

// The member is a reference and cannot be null, so a missing name has to throw in FindEvent.
CoreEventReflectionHelper::CoreEventReflectionHelper(std::string_view eventName,
                                                     std::span<CoreEventContainer* const> containers)
    : destinationEvent(FindEvent(eventName, containers)) {}

CoreEventReflectionHelper::CoreEventReflectionHelper(std::string_view eventName, Base::Object& target,
                                                     const Base::Method& targetMethod,
                                                     std::span<CoreEventContainer* const> containers)
    : CoreEventReflectionHelper(eventName, containers) {
    AddListener(target, targetMethod);
}

void CoreEventReflectionHelper::AddListener(Base::Object& target, const Base::Method& targetMethod) const {
    // Parameter types must match exactly: a method taking a float does not fit an IntEvent, and
    // nothing is registered then.
    const auto action = CoreActionBase::MakeDelegate(target, targetMethod, destinationEvent.Parameters());
    if (!action)
        throw Base::ArgumentError("The method {} does not fit its target or the event.", targetMethod.name);
    destinationEvent.Register(*action);
}

}  // namespace QZR
