#pragma once

#include "Base/Reflection/Type.h"

#include <string>
#include <vector>

namespace QZR {

// The choice of event names that an editor offers for a field that names an event: those that carry one of the
// payload types, or every event when none is given, sorted by name.
class EventReference {
public:
    explicit EventReference(std::vector<const Base::Type*> availableTypes = {})
        : availableTypes(std::move(availableTypes)) {}

    // Made on first use.
    const std::vector<std::string>& EventNames() const;

    const std::vector<const Base::Type*> availableTypes;

private:
    mutable std::optional<std::vector<std::string>> eventNames;
};

}  // namespace QZR
