/*
 * Offers the event names to choose from, sorted; they are computed on the first call and kept, so
 * later changes to `availableTypes` do not show.
 */
#include "QZR/Events/EventReference.h"

#include "QZR/Events/EventContainerHelper.h"

#include <algorithm>

namespace QZR {

const std::vector<std::string>& EventReference::EventNames() const {
    if (eventNames)
        return *eventNames;
    std::vector<std::string> names;
    const auto add = [&](const EventContainerHelper::EventFields& fields) {
        for (const Base::Field* field : fields)
            names.emplace_back(field->name);
    };
    if (availableTypes.empty())
        add(EventContainerHelper::GetAllEventInfos());
    // A null entry adds the events that carry no value.
    for (const Base::Type* type : availableTypes)
        add(EventContainerHelper::GetEventsWithPayloadType(type));
    std::ranges::sort(names);
    return *(eventNames = std::move(names));
}

}  // namespace QZR
