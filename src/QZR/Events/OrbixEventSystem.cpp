/*
 * Fills the game's event service with its four containers on construction, so each can be fetched
 * by its class from then on. The example subscribes, raises and unsubscribes through a handle.
 */
#include "QZR/Events/OrbixEventSystem.h"

#include "Base/Format.h"
#include "Base/Log.h"
#include "QZR/Camera/CameraShaker.h"
#include "QZR/Localization/LocalizationEvents.h"
#include "QZR/PlayerData/PlayerDataEvents.h"

namespace QZR {

REGISTER(OrbixEventContainer)
REGISTER(OrbixEventSystem)

OrbixEventSystem::OrbixEventSystem() {
    AddEventContainer(std::make_unique<OrbixEventContainer>());
    AddEventContainer(std::make_unique<LocalizationEventContainer>());
    AddEventContainer(std::make_unique<PlayerDataEventContainer>());
    AddEventContainer(std::make_unique<CameraShakeEventContainer>());
}

void OrbixEventSystemExample::Run() {
    // The registering object is a temporary that ends with this statement, so its context does not
    // extend to the raise.
    eventSystem.RegisterContext(this)->test.AddListener({this, &OrbixEventSystemExample::OnTest});
    eventSystem.Events()->test.Invoke(true);
    eventSystem.UnregisterFromAllEvents(this);
}

void OrbixEventSystemExample::OnTest(bool value) {
    Base::Log::Info(Base::Format("Received {0}", value));
}

}  // namespace QZR
