#pragma once

#include "Base/Event.h"

namespace Hollowpine {

// For a handler that is wired at every refresh, and must still be called only once.
template <class... Values, class Owner, class Method>
void RemoveAndAddListener(Base::Event<Values...>& event, Owner* owner, Method method) {
    event.Remove(owner, method);
    event.Add(owner, method);
}

}  // namespace Hollowpine
