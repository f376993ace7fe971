/*
 * Unregisters a wait's listener, then clears its fields so that a second Dispose does nothing.
 */
#include "QZR/Core/EventWait.h"

namespace QZR {

void EventWait::Dispose() {
    if (subscribedEvent && system && subscribedAction)
        system->UnregisterFor(subscribedContext, *subscribedEvent, *subscribedAction);
    subscribedEvent = nullptr;
    subscribedAction.reset();
}

}  // namespace QZR
