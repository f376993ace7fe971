/*
 * Adds one handler to both localization events and remembers the event system it registered with,
 * so that StopListening unregisters from that same system, and only once.
 */
#include "QZR/Localization/LocalizationEvents.h"

namespace QZR {

REGISTER(LocalizationEventContainer)

void LocalizationEvents::Listen(const CoreAction<>& handler) {
    const auto events = RegisterContext(this);
    for (GameEvent<>* event : {&events->localizationLoaded, &events->localizationChanged}) {
        event->RemoveListener(handler);
        event->AddListener(handler);
    }
    listeningTo = Value();
}

void LocalizationEvents::StopListening() {
    if (const auto system = std::exchange(listeningTo, nullptr))
        system->UnregisterFromAllEvents(this);
}

}  // namespace QZR
