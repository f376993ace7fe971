/*
 * Ties a group of events to one event system and lists them by name through the type registry,
 * with the addresses they have in this object.
 */
#include "QZR/Events/CoreEventContainer.h"

#include "QZR/Events/CoreEventSystem.h"
#include "QZR/Events/EventContainerHelper.h"

namespace QZR {

void CoreEventContainer::SetSystem(CoreEventSystem& system) {
    coreEventSystem = system;
    EventContainerHelper::SetSystemForAllEventsInContainer(system, *this);
}

std::vector<CoreEventInfo> CoreEventContainer::Events() {
    const Base::Place self = Base::PlaceOf(*this);
    std::vector<CoreEventInfo> events;
    for (const Base::Field* field : EventContainerHelper::GetEventInfos(*self.type)) {
        const Base::Place event = field->In(self);
        // The static_cast holds because GetEventInfos keeps only fields whose type is a
        // CoreEventBase.
        events.push_back({field->name, static_cast<CoreEventBase*>(event.type->toObject(event.address))});
    }
    return events;
}

void CoreEventContainer::Dispose() {
    coreEventSystem->EndRegistering();
}

}  // namespace QZR
