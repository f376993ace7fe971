#pragma once

#include "QZR/Events/CoreEventContainer.h"

namespace QZR {

// Reaches an event by its name, to give it a described method as a listener.
class CoreEventReflectionHelper {
public:
    // The first container with such an event wins. Throws when none has one.
    CoreEventReflectionHelper(std::string_view eventName, std::span<CoreEventContainer* const> containers);
    // The same, followed by AddListener.
    CoreEventReflectionHelper(std::string_view eventName, Base::Object& target, const Base::Method& targetMethod,
                              std::span<CoreEventContainer* const> containers);

    CoreEventBase& DestinationEvent() const { return destinationEvent; }
    // Under the current registering context. Throws when the method does not fit the target or the event.
    void AddListener(Base::Object& target, const Base::Method& targetMethod) const;

private:
    CoreEventBase& destinationEvent;
};

}  // namespace QZR
