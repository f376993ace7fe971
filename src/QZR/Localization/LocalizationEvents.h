#pragma once

#include "QZR/Events/EventSystemRef.h"

namespace QZR {

class LocalizationEventContainer : public CoreEventContainer {
public:
    GameEvent<> localizationLoaded;   // once, at the end of the frame in which the files were read
    GameEvent<> localizationChanged;  // whenever the texts of a language have been put in place

    DESCRIBE(LocalizationEventContainer, CoreEventContainer, localizationLoaded, localizationChanged)
};

// The field of a component that shows localized text. What Listen adds goes when the field does.
//     eventSystem.Listen({this, &Sign::RefreshText});
class LocalizationEvents : public EventSystemRef<LocalizationEventContainer> {
public:
    LocalizationEvents() = default;
    LocalizationEvents(const LocalizationEvents&) = delete;
    ~LocalizationEvents() { StopListening(); }

    // To both events. Asking again for the same handler does not double it.
    void Listen(const CoreAction<>& handler);
    void StopListening();

private:
    Base::Ref<CoreEventSystem> listeningTo;
};

}  // namespace QZR
