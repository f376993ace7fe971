#pragma once

#include "QZR/Events/CoreEventSystem.h"
#include "QZR/Services/ServiceRef.h"

namespace QZR {

// A listener's or a raiser's handle on one container of the event service. Without the service it throws NullError.
//     eventSystem.RegisterContext(this)->test.AddListener({this, &Door::OnTest});
template <class TContainer, class TSystem = CoreEventSystem>
class EventSystemRef : public ServiceRef<IEventSystem, TSystem> {
public:
    // The container, for as long as the registering context lasts.
    class [[nodiscard]] Registering {
    public:
        Registering(const EventSystemRef& handle, IEventSystem::Context owner)
            : scope(handle.SetRegisteringContext(owner)), events(handle.Events()) {}

        TContainer* operator->() const { return &*events; }

    private:
        CoreEventSystem::NoContainerRegistering scope;
        Base::Ref<TContainer> events;
    };

    Base::Ref<TContainer> Events() const {
        if (!_events)
            _events = this->Value()->template Get<TContainer>();
        return _events;
    }

    Registering RegisterContext(IEventSystem::Context owner) const { return {*this, owner}; }

    CoreEventSystem::NoContainerRegistering SetRegisteringContext(IEventSystem::Context target) const {
        return this->Value()->SetRegisteringContext(target);
    }

    void UnregisterFromAllEvents(IEventSystem::Context owner) const { this->Value()->UnregisterFromAllEvents(owner); }

private:
    mutable Base::Ref<TContainer> _events;
};

}  // namespace QZR
