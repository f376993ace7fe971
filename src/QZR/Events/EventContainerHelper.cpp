/*
 * Reads events out of the type registry, and gives the events of a live container their system.
 * The first question about all events starts a scan that gathers the event fields of the container
 * classes, sorts them and checks their names. The list is kept, and the lookups by name or payload
 * read it.
 */
#include "QZR/Events/EventContainerHelper.h"

#include "Base/Errors.h"
#include "Base/Text.h"
#include "Engine/Runtime.h"
#include "QZR/Events/CoreEventContainer.h"
#include "QZR/Reflection/AssemblyScanner.h"
#include "QZR/Reflection/CoreDebug.h"
#include "QZR/Reflection/ReflectionHelpers.h"

#include <algorithm>
#include <set>

namespace QZR::EventContainerHelper {
namespace {

// Emptied at shutdown, so that a container type attached again afterwards draws no warning.
std::set<const Base::Type*> attachedTypes;
AT_STARTUP(Engine::Runtime::onShutdown.Add(+[] { attachedTypes.clear(); }));

EventFields allEventInfos;
bool hasScanned = false;

void CollectEvents(const Base::Type& type) {
    if (type.IsA(typeid(CoreEventContainer)))
        std::ranges::copy(GetEventInfos(type), std::back_inserter(allEventInfos));
}

void SortAndCheckNames() {
    std::ranges::sort(allEventInfos, {}, &Base::Field::name);
    // Once sorted, equal names are neighbours: B, A, B becomes A, B, B, and `twin` points at the
    // first B, so twin[1] exists.
    const auto twin = std::ranges::adjacent_find(allEventInfos, {}, &Base::Field::name);
    if (twin != allEventInfos.end()) {
        throw Base::InvalidOperationError("Event {} is in at least two different event containers : {} and {}",
                                          twin[0]->name, twin[0]->owner->Name(), twin[1]->owner->Name());
    }
}

}  // namespace

void SetSystemForAllEventsInContainer(IEventSystem& system, CoreEventContainer& container) {
    const Base::Type* type = Base::PlaceOf(container).type;
    // A second container of a type is only reported; its events are attached all the same.
    if (!attachedTypes.insert(type).second)
        CoreDebug::LogWarning(fmt::format("Duplicated container type {}", type->Name()));
    for (const CoreEventInfo& info : container.Events())
        info.Event->SetEventSystem(system);
}

EventFields GetEventInfos(const Base::Type& containerType) {
    EventFields events;
    for (const Base::Field& field : containerType.fields) {
        if (field.type().IsA(typeid(CoreEventBase)))
            events.push_back(&field);
    }
    return events;
}

const EventFields& GetAllEventInfos() {
    if (!std::exchange(hasScanned, true)) {
        AssemblyScanner::Register(&CollectEvents);
        AssemblyScanner::Scan(&SortAndCheckNames);
    }
    return allEventInfos;
}

const Base::Field* GetEventFieldInfo(std::string_view eventName) {
    const EventFields& events = GetAllEventInfos();
    const auto found = std::ranges::find(events, eventName, &Base::Field::name);
    return found == events.end() ? nullptr : *found;
}

EventFields GetEventsWithPayloadType(const Base::Type* payload) {
    EventFields events;
    for (const Base::Field* field : GetAllEventInfos()) {
        const auto& carried = GetInvokeMethod(field->type()).parameters;
        // An event without a value matches only a null `payload`. One with a value matches when
        // its type derives from the one asked for, so a base class also finds events that carry
        // its subclasses.
        if (carried.empty() ? !payload : payload && DerivesFrom(carried.front()(), *payload))
            events.push_back(field);
    }
    return events;
}

const Base::Method& GetInvokeMethod(const Base::Type& eventType) {
    if (const Base::Method* invoke = eventType.FindMethod("Invoke"))
        return *invoke;

    // The set sorts the lines and drops repeats; each line brings its own line break, hence the
    // empty separator.
    std::set<std::string> available;
    for (const Base::Method& method : eventType.methods)
        available.insert(fmt::format("\n{} in {}", method.name, method.owner->FullName()));
    throw Base::ArgumentError("No Emit function found on {}\nAvailable methods :{}", eventType.FullName(),
                              Base::Join(available, ""));
}

}  // namespace QZR::EventContainerHelper
