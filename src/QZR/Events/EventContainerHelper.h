#pragma once

#include "Base/Reflection/Type.h"

namespace QZR {

class CoreEventContainer;
class IEventSystem;

// What the type registry knows of the events in containers. An event's field names its container as its owner.
namespace EventContainerHelper {

using EventFields = std::vector<const Base::Field*>;

void SetSystemForAllEventsInContainer(IEventSystem& system, CoreEventContainer& container);

EventFields GetEventInfos(const Base::Type& containerType);
// Of every container class, sorted by name. Throws when two share a name.
const EventFields& GetAllEventInfos();
// Null when there is none.
const Base::Field* GetEventFieldInfo(std::string_view eventName);
// A null type asks for the events that carry nothing.
EventFields GetEventsWithPayloadType(const Base::Type* payload);

// The event's Invoke, whose parameters are its payload. Throws for a type without one.
const Base::Method& GetInvokeMethod(const Base::Type& eventType);

}  // namespace EventContainerHelper

}  // namespace QZR
